#include "widgets/OnlyDoubleFormatter.h"

#include <QRegularExpression>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return locale;
}

bool isWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// How many characters the edit from `before` to `after` put in: what lies
// between their common start and their common end.
qsizetype insertedLength(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return after.size() - start - end;
}

} // namespace

OnlyDoubleFormatter::OnlyDoubleFormatter(QObject *parent)
    : QValidator(parent)
{ }

bool OnlyDoubleFormatter::isPartialStringValid(const QString &text)
{
    if (text.isEmpty())
        return true;
    for (const QChar c : text) {
        if (c.unicode() > 127 || isWhiteSpace(c.unicode()))
            return false;
    }
    const QByteArray bytes = text.toLatin1();
    char *end = nullptr;
    strtod_l(bytes.constData(), &end, cLocale());
    // An embedded NUL would end the conversion early; requiring the end of all
    // bytes refuses it too.
    return end != bytes.constData() && end == bytes.constData() + bytes.size();
}

bool OnlyDoubleFormatter::isEditValid(const QString &before, const QString &after)
{
    if (!isPartialStringValid(after))
        return false;
    if (insertedLength(before, after) <= 1)
        return true;
    static const QRegularExpression plainDecimal(QStringLiteral("^([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+))?$"));
    return plainDecimal.match(after).hasMatch();
}

QValidator::State OnlyDoubleFormatter::validate(QString &input, int &) const
{
    return isPartialStringValid(input) ? Acceptable : Invalid;
}

QString OnlyDoubleFormatter::committedText(const QString &text) const
{
    static const QRegularExpression plainDecimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!plainDecimal.match(text).hasMatch())
        return text;
    const QByteArray bytes = text.toLatin1();
    const double value = strtod_l(bytes.constData(), nullptr, cLocale());

    // printf rounds the exact binary value: true halves go to even.
    const int fractionDigits = std::max(0, m_maximumFractionDigits);
    const int length = std::snprintf(nullptr, 0, "%.*f", fractionDigits, value);
    QByteArray digits(length + 1, '\0');
    std::snprintf(digits.data(), digits.size(), "%.*f", fractionDigits, value);
    QString formatted = QString::fromLatin1(digits.constData(), length);

    const bool negative = formatted.startsWith(QLatin1Char('-'));
    if (negative)
        formatted.remove(0, 1);
    QString whole = formatted.section(QLatin1Char('.'), 0, 0);
    QString fraction = formatted.section(QLatin1Char('.'), 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (m_maximumIntegerDigits >= 0 && whole.size() > m_maximumIntegerDigits)
        whole = whole.right(m_maximumIntegerDigits);
    whole = whole.rightJustified(m_minimumIntegerDigits, QLatin1Char('0'));

    const bool zero = !whole.contains(QRegularExpression(QStringLiteral("[1-9]"))) && fraction.isEmpty();
    QString result = (negative && !zero ? QStringLiteral("-") : QString()) + whole;
    if (!fraction.isEmpty())
        result += QLatin1Char('.') + fraction;
    return result.isEmpty() ? QStringLiteral("0") : result;
}
