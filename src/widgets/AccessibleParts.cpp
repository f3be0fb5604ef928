#include "widgets/AccessibleParts.h"

AccessibleParts::~AccessibleParts()
{
    clear();
}

QAccessibleInterface *AccessibleParts::part(int key, const std::function<QAccessibleInterface *()> &make)
{
    if (const auto found = m_ids.constFind(key); found != m_ids.constEnd())
        return QAccessible::accessibleInterface(*found);
    QAccessibleInterface *made = make();
    m_ids.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

void AccessibleParts::clear()
{
    for (const QAccessible::Id id : std::as_const(m_ids))
        QAccessible::deleteAccessibleInterface(id);
    m_ids.clear();
}
