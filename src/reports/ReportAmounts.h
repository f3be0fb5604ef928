// ReportAmounts: reading the sums of report queries and writing them as the pages show them.
#pragma once

#include <QString>

class Cell;

namespace ReportAmounts {

// A sum read from its cell (an empty cell, as a sum over nothing gives, is 0),
// rounded to whole cents: totals over many paychecks are kept in double
// precision, since single precision cannot hold the cent above 131,072.
double amount(const Cell &cell);

// Rounds to whole cents.
double cents(double value);

// "$" and the grouped amount: "$1,234.50".
QString dollars(double value);

// The amount with two decimals and no grouping: "1234.50"; with "$" before it: "$1234.50".
QString plain(double value);
QString plainDollars(double value);

// The grouped figure without "$", as hours are shown: "1,234.50".
QString grouped(double value);

} // namespace ReportAmounts
