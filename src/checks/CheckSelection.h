// CheckSelection: the ticked checks of a check list, keyed by their serial numbers, in ticking order.
#pragma once

#include "checks/Check.h"

#include <QString>

#include <vector>

// Both check lists keep their ticks here and draw every tick box from it, so a
// row scrolled out and back shows its tick, and two checks that share a check
// number are told apart.
class CheckSelection
{
public:
    // Ticks or unticks the check; ticking a ticked check or unticking an
    // unticked one changes nothing. Returns true when the first entry changed
    // (the list's preview shows it).
    bool toggle(const Check &check, bool ticked);

    bool contains(qint64 serialNumber) const;
    bool empty() const { return m_checks.empty(); }
    void clear() { m_checks.clear(); }
    // Every check of the list, in list order (select all).
    void selectAll(const std::vector<Check> &checks) { m_checks = checks; }

    const std::vector<Check> &checks() const { return m_checks; }
    std::vector<qint64> serialNumbers() const;

    // "Selected Checks: 1007, 1003", or the prompt when nothing is ticked.
    QString line() const;

private:
    std::vector<Check> m_checks;
};
