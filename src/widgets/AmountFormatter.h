// AmountFormatter: amounts with digit grouping and two decimals, as reports show them.
#pragma once

#include <QString>

// Grouping by three and the separators of the user's locale; exactly two
// decimals, an exact half rounded to even (0.125 gives 0.12). Every grouped
// amount on screen and in reports goes through the one shared formatter.
class AmountFormatter
{
public:
    // Money figures are doubles holding their exact cents; a total kept in
    // double keeps its cent above 131,072.
    QString format(double amount) const;
};

// The shared formatter, made on first use.
const AmountFormatter &amountFormatter();

// amountFormatter().format(amount): 1234.5 gives "1,234.50" in a US locale.
QString formatAmount(double amount);
