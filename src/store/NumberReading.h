// NumberReading: the two ways the program reads a text as a number.
#pragma once

#include <QString>

// A decimal number here is: an optional sign, digits with an optional "." (at
// least one digit in all), then optionally "e" or "E" with an optional sign and
// digits. No grouping separators, no hexadecimal form, no "inf" or "nan"; the
// reading does not depend on the user's locale. Values beyond the float range
// read as infinity of their sign, values below it as 0, as strtof would.
namespace NumberReading {

// The whole text must be one decimal number (no blanks around it), else 0.
float strict(const QString &text);

// The decimal number at the start of the text, after leading white space; the
// rest is ignored. 0 when the text does not start with a number.
float lenient(const QString &text);

} // namespace NumberReading
