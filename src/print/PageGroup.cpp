#include "print/PageGroup.h"

#include <algorithm>

PageGroup::PageGroup(const PageGroup &other)
    : PageItem(other)
    , clips(other.clips)
{
    m_children.reserve(other.m_children.size());
    for (const auto &child : other.m_children)
        m_children.push_back(child->clone());
}

QRectF PageGroup::drawnBounds() const
{
    if (clips)
        return frame;
    QRectF bounds = frame;
    for (const auto &child : m_children)
        bounds |= child->drawnBounds().translated(left(), bottom());
    return bounds;
}

bool PageGroup::cutsChildren() const
{
    const QRectF own(QPointF(0, 0), frame.size());
    return std::any_of(m_children.begin(), m_children.end(),
                       [&own](const auto &child) { return !child->hidden && !own.contains(child->drawnBounds()); });
}

PageItem *PageGroup::find(const QString &itemIdentifier) const
{
    for (const auto &child : m_children) {
        if (child->identifier == itemIdentifier)
            return child.get();
        if (child->kind() == Kind::Group) {
            if (PageItem *found = static_cast<const PageGroup &>(*child).find(itemIdentifier))
                return found;
        }
    }
    return nullptr;
}

std::vector<PageItem *> PageGroup::allItems() const
{
    std::vector<PageItem *> items;
    for (const auto &child : m_children) {
        items.push_back(child.get());
        if (child->kind() == Kind::Group) {
            const std::vector<PageItem *> nested = static_cast<const PageGroup &>(*child).allItems();
            items.insert(items.end(), nested.begin(), nested.end());
        }
    }
    return items;
}

void PageGroup::moveChildren(qreal dx, qreal dy)
{
    for (const auto &child : m_children)
        child->frame.translate(dx, dy);
}

void PageGroup::dumpChildren(QTextStream &out, int depth) const
{
    for (const auto &child : m_children)
        child->dump(out, depth);
}
