#include "paycheck/EntryCheck.h"

#include <QRegularExpression>

#include <vector>

namespace EntryCheck {

bool isAcceptable(const QString &text)
{
    if (text.isEmpty())
        return true;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(text).hasMatch())
        return false;
    const double value = text.toDouble();
    return value >= 0.0 && value <= largestEntry;
}

std::optional<EntryProblem> firstProblem(const QHash<QString, QString> &texts,
                                         const std::vector<std::pair<QString, QString>> &fieldsWithCaptions)
{
    for (const auto &[outlet, caption] : fieldsWithCaptions) {
        if (isAcceptable(texts.value(outlet)))
            continue;
        return EntryProblem{outlet, QStringLiteral("Invalid Entry"),
                            QStringLiteral("%1 must be a number from 0 to 999999.99. Please correct it.")
                                .arg(caption)};
    }
    return std::nullopt;
}

} // namespace EntryCheck
