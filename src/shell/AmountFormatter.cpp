#include "shell/AmountFormatter.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

QString AmountFormatter::format(float amount) const
{
    if (!std::isfinite(amount))
        return {};
    // printf rounds the exact binary value, so only true halves go to even.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(amount));
    const QString digits = QString::fromLatin1(buffer);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = digits.mid(negative ? 1 : 0, point - (negative ? 1 : 0));

    const QLocale locale;
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += whole.at(i);
    }
    return (negative ? locale.negativeSign() : QString()) + grouped + locale.decimalPoint() + digits.mid(point + 1);
}

const AmountFormatter &amountFormatter()
{
    static const AmountFormatter formatter;
    return formatter;
}

QString formatAmount(float amount)
{
    return amountFormatter().format(amount);
}
