#include "print/PageGroup.h"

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
