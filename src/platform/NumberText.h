// NumberText: the text forms of numbers used in stored cells, statements and screens.
#pragma once

#include <QString>

namespace NumberText {

// Shortest decimal that reads back as the same value, fixed notation,
// with ".0" added when there is no point: 12 -> "12.0", 1.25 -> "1.25".
QString shortest(double value);
QString shortest(float value);

// printf "%.2f": the form of amounts written into statements and shown.
QString twoDecimals(double value);

// Fixed decimals with thousands grouped by commas: 1234.5 -> "1,234.50".
QString grouped(double value, int decimals = 2);

} // namespace NumberText
