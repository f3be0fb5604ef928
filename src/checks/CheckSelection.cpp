#include "checks/CheckSelection.h"

std::vector<qint64> CheckSelection::serialNumbers() const
{
    std::vector<qint64> numbers;
    numbers.reserve(m_checks.size());
    for (const Check &check : m_checks)
        numbers.push_back(check.serialNumber);
    return numbers;
}

QString CheckSelection::line() const
{
    if (m_checks.empty())
        return QStringLiteral("Click on the select box to select a check. Double click on a check for more options");
    QString text = QStringLiteral("Selected Checks:");
    for (const Check &check : m_checks)
        text += QLatin1Char(' ') + QString::number(check.checkNumber) + QLatin1Char(',');
    text.chop(1);
    return text;
}

Alert CheckSelection::nothingToPrint()
{
    return Alert(QStringLiteral("You must select at least one check to print"),
                 QStringLiteral("You currently have 0 checks selected. Click the checkbox in the row of the check "
                                "you want to select."));
}
