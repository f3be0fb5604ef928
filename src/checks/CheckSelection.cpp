#include "checks/CheckSelection.h"

#include <algorithm>

bool CheckSelection::toggle(const Check &check, bool ticked)
{
    const auto found = std::find_if(m_checks.begin(), m_checks.end(),
                                    [&check](const Check &entry) { return entry.serialNumber == check.serialNumber; });
    if (ticked == (found != m_checks.end()))
        return false;
    if (ticked) {
        m_checks.push_back(check);
        return m_checks.size() == 1;
    }
    const bool wasFirst = found == m_checks.begin();
    m_checks.erase(found);
    return wasFirst;
}

bool CheckSelection::contains(qint64 serialNumber) const
{
    return std::any_of(m_checks.begin(), m_checks.end(),
                       [serialNumber](const Check &entry) { return entry.serialNumber == serialNumber; });
}

std::vector<qint64> CheckSelection::serialNumbers() const
{
    std::vector<qint64> numbers;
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
