// CheckAmount: a check's amount in whole cents, from which its figures and its words both come.
#pragma once

#include <QString>

namespace CheckAmount {

// The amount rounded to whole cents once, halves away from zero: 5.999 is 600.
// A value that is not finite counts 0; beyond a hundred million million dollars
// the cents stop growing.
qint64 cents(double amount);

// "**" and the cents as dollars with two decimals, no grouping: **1234.50.
QString figures(double amount);

} // namespace CheckAmount

// The amount in US English words from the same cents: a blank before each
// capitalised word, " and ", the cents without a leading zero, "/100":
// 1234.56 is " One Thousand Two Hundred Thirty-four and 56/100", 5.999 is
// " Six and 0/100", -12.34 is " Minus Twelve and -34/100". The words are ICU's
// en_US spell-out rules whatever the desktop's language, as a check needs.
QString amountInWords(double amount);
