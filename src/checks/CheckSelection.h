// CheckSelection: the ticked checks of a check list, in ticking order, and the line that names them.
#pragma once

#include "checks/Check.h"
#include "platform/Alert.h"

#include <QString>

#include <vector>

// Both check lists keep their ticks by serial number (TickSelection); this is
// what they were, when a list acts on them.
class CheckSelection
{
public:
    CheckSelection() = default;
    explicit CheckSelection(std::vector<Check> ticked)
        : m_checks(std::move(ticked))
    { }

    bool empty() const { return m_checks.empty(); }
    const std::vector<Check> &checks() const { return m_checks; }
    std::vector<qint64> serialNumbers() const;

    // "Selected Checks: 1007, 1003", or the prompt when nothing is ticked.
    QString line() const;

    // What Print tells the user when no check is ticked (its texts).
    static Alert nothingToPrint();

private:
    std::vector<Check> m_checks;
};
