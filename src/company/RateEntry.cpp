#include "company/RateEntry.h"

#include <QRegularExpression>

#include <cmath>

namespace RateEntry {

bool isAcceptable(const QString &text)
{
    if (text.isEmpty())
        return true;
    static const QRegularExpression decimal(QStringLiteral("^\\+?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(text).hasMatch())
        return false;
    // "1e999" is a decimal text beyond any number.
    return std::isfinite(text.toDouble());
}

std::optional<SetupProblem> problem(const QString &text, const QString &caption, const QString &outlet)
{
    if (isAcceptable(text))
        return std::nullopt;
    return SetupProblem{
        QStringLiteral("Invalid Entry"),
        QStringLiteral("%1 must be a number of 0 or more, such as 2.7. \"%2\" is not.").arg(caption, text), outlet};
}

} // namespace RateEntry
