// TickSelection: the ticked rows of a list, by their serial numbers, in ticking order.
#pragma once

#include <QSet>

#include <vector>

// A list draws each row's tick from here, so a row scrolled out and back, or
// moved by a sort, shows its tick, and two rows alike in every shown text are
// told apart.
class TickSelection
{
public:
    // Ticks or unticks the row of that serial number; ticking a ticked row or
    // unticking an unticked one changes nothing. Returns true when the first
    // entry changed.
    bool toggle(qint64 serialNumber, bool ticked);

    bool contains(qint64 serialNumber) const { return m_ticked.contains(serialNumber); }
    void clear();
    // Every row, in the order given (the list's).
    void selectAll(const std::vector<qint64> &serialNumbers);

    const std::vector<qint64> &serialNumbers() const { return m_order; }

private:
    std::vector<qint64> m_order;
    QSet<qint64> m_ticked;
};
