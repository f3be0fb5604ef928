#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

template <typename T> QString shortestOf(T value)
{
    if (!std::isfinite(value))
        return value != value ? QStringLiteral("nan") : (value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

namespace NumberText {

QString shortest(double value)
{
    return shortestOf(value);
}

QString shortest(float value)
{
    return shortestOf(value);
}

QString twoDecimals(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return QString::fromLatin1(buffer);
}

QString grouped(double value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    QString text = QString::fromLatin1(buffer);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = text.size();
    for (int i = point - 3; i > 0; i -= 3)
        text.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace NumberText
