// AccessibleParts: the interfaces a control makes for its parts that have no object of their own (a list's items, a table's cells).
#pragma once

#include <QAccessible>
#include <QHash>

#include <functional>

// A screen reader asks for a part again and again and keeps its address: each
// part gets one interface, registered with Qt's accessibility cache, for as
// long as the control's interface lives (or until `clear`).
class AccessibleParts
{
public:
    AccessibleParts() = default;
    ~AccessibleParts();
    AccessibleParts(const AccessibleParts &) = delete;
    AccessibleParts &operator=(const AccessibleParts &) = delete;

    // The interface of the part `key`, made by `make` the first time it is asked for.
    QAccessibleInterface *part(int key, const std::function<QAccessibleInterface *()> &make);
    // Forgets every part, as when the rows they stood for are gone.
    void clear();

private:
    QHash<int, QAccessible::Id> m_ids;
};
