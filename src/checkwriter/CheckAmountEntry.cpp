#include "checkwriter/CheckAmountEntry.h"

#include "checks/CheckAmount.h"

#include <QRegularExpression>

namespace {

constexpr qint64 largestCents = 999999999; // 9,999,999.99

CheckAmountEntry refused(const char *message, const char *information)
{
    CheckAmountEntry entry;
    entry.refusal = CheckAmountEntry::Refusal{QString::fromUtf8(message), QString::fromUtf8(information)};
    return entry;
}

} // namespace

CheckAmountEntry CheckAmountEntry::read(const QString &typed)
{
    QString text = typed;
    text.remove(QLatin1Char(','));
    // An optional sign, digits and an optional point with decimals; the sign is
    // read so that a negative amount is refused as such, not as letters.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (!match.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        return refused("Invalid amount entered", "Please enter a valid dollar amount.");
    QString dollars = whole;
    while (dollars.startsWith(QLatin1Char('0')))
        dollars.remove(0, 1);
    if (dollars.size() > 7)
        return refused("Amount entered is too large", "Brindleway does not support checks 10 million or larger");
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    if (fraction.mid(2).contains(nonZero))
        return refused("Invalid amount entered", "A check is paid in whole cents: enter at most two decimals.");
    const qint64 cents = dollars.toLongLong() * 100 + fraction.left(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    if (cents > largestCents)
        return refused("Amount entered is too large", "Brindleway does not support checks 10 million or larger");
    if (cents == 0 || match.captured(1) == QLatin1String("-"))
        return refused("Invalid amount entered", "The amount of a check must be more than 0.");
    CheckAmountEntry entry;
    entry.cents = cents;
    return entry;
}

QString CheckAmountEntry::words(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return QString();
    const CheckAmountEntry entry = read(typed);
    if (entry.refusal)
        return entry.refusal->information;
    return amountInWords(entry.dollars()).trimmed();
}
