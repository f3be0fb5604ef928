// FormCents: amounts of the tax forms held as whole cents, read from stored and typed texts and written as "%.2f".
#pragma once

#include <QString>

class Cell;

// Form lines are added as whole cents, so a total is the sum of the lines the
// form shows and a quarter's sums hold every cent however large they grow.
namespace FormCents {

using Cents = qint64;

// The decimal number at the start of the text (after blanks), rounded to cents
// half away from zero; 0 when the text does not start with a number. Read from
// its decimal digits, so "1.005" is 1.01 and a long sum such as
// "1071.5600000000002" is 1071.56.
Cents fromText(const QString &text);

// A cell through its text form (a real number in its shortest decimal form).
Cents fromCell(const Cell &cell);

// "%.2f" of the amount: "1234.50", "-0.03", "0.00".
QString text(Cents amount);

// amount × rate, the rate given in ten-thousandths (0.124 is 1240), rounded to
// cents half away from zero.
Cents times(Cents amount, int rateTenThousandths);

} // namespace FormCents
