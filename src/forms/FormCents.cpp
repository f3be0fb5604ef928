#include "forms/FormCents.h"

#include "store/Cell.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace FormCents {

namespace {

// Halves away from zero: `numerator` / `denominator` for a positive denominator.
Cents roundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 magnitude = (std::llabs(numerator) + denominator / 2) / denominator;
    return numerator < 0 ? -magnitude : magnitude;
}

} // namespace

Cents fromText(const QString &text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return 0;
    const bool negative = match.captured(1) == QLatin1String("-");
    if (!match.captured(4).isEmpty()) {
        // An exponent form is rare (only typed); its double is close enough.
        const double value = match.captured(0).trimmed().toDouble();
        return std::isfinite(value) ? Cents(std::llround(value * 100.0)) : 0;
    }
    // Digits beyond the cents only decide the rounding: the third one and any after it.
    const QString cents = (fraction + QStringLiteral("00")).left(2);
    const QString rest = fraction.mid(2);
    Cents magnitude = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100 + cents.toLongLong();
    if (!rest.isEmpty() && rest.at(0) >= QLatin1Char('5'))
        ++magnitude;
    return negative ? -magnitude : magnitude;
}

Cents fromCell(const Cell &cell)
{
    return fromText(cell.text());
}

QString text(Cents amount)
{
    const qint64 magnitude = std::llabs(amount);
    return QStringLiteral("%1%2.%3")
        .arg(amount < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

Cents times(Cents amount, int rateTenThousandths)
{
    return roundedQuotient(amount * rateTenThousandths, 10000);
}

} // namespace FormCents
