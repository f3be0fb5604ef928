#include "widgets/TickSelection.h"

#include <algorithm>

bool TickSelection::toggle(qint64 serialNumber, bool ticked)
{
    if (ticked == contains(serialNumber))
        return false;
    if (ticked) {
        m_order.push_back(serialNumber);
        m_ticked.insert(serialNumber);
        return m_order.size() == 1;
    }
    const auto found = std::find(m_order.begin(), m_order.end(), serialNumber);
    const bool wasFirst = found == m_order.begin();
    m_order.erase(found);
    m_ticked.remove(serialNumber);
    return wasFirst;
}

void TickSelection::clear()
{
    m_order.clear();
    m_ticked.clear();
}

void TickSelection::selectAll(const std::vector<qint64> &serialNumbers)
{
    clear();
    for (const qint64 serialNumber : serialNumbers)
        toggle(serialNumber, true);
}
