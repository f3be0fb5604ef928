#include "widgets/EntryCheck.h"

#include "platform/NumberText.h"

#include <QRegularExpression>

namespace EntryCheck {

double largestFor(Holds holds)
{
    return holds == Holds::Year ? largestAnnualEntry : largestEntry;
}

bool isAcceptable(const QString &text, Holds holds)
{
    if (text.isEmpty())
        return true;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(text).hasMatch())
        return false;
    const double value = text.toDouble();
    return value >= 0.0 && value <= largestFor(holds);
}

std::optional<EntryProblem> firstProblem(const QHash<QString, QString> &texts, const std::vector<Field> &fields)
{
    for (const Field &field : fields) {
        if (isAcceptable(texts.value(field.outlet), field.holds))
            continue;
        return EntryProblem{field.outlet, QStringLiteral("Invalid Entry"),
                            QStringLiteral("%1 must be a number from 0 to %2. Please correct it.")
                                .arg(field.caption, NumberText::twoDecimals(largestFor(field.holds)))};
    }
    return std::nullopt;
}

} // namespace EntryCheck
