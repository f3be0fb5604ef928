#include "widgets/AmountFormatter.h"

#include "platform/NumberText.h"

#include <QLocale>

#include <cmath>

QString AmountFormatter::format(double amount) const
{
    if (!std::isfinite(amount))
        return {};
    // The grouped printf text ("-1,234.50"; only true halves go to even), with the
    // user's locale's signs in place of the C ones.
    const QString plain = NumberText::grouped(amount, 2);
    const QLocale locale;
    QString text;
    for (const QChar c : plain) {
        if (c == QLatin1Char(','))
            text += locale.groupSeparator();
        else if (c == QLatin1Char('.'))
            text += locale.decimalPoint();
        else if (c == QLatin1Char('-'))
            text += locale.negativeSign();
        else
            text += c;
    }
    return text;
}

const AmountFormatter &amountFormatter()
{
    static const AmountFormatter formatter;
    return formatter;
}

QString formatAmount(double amount)
{
    return amountFormatter().format(amount);
}
