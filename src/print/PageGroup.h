// PageGroup: items nested in a frame of their own, drawn in the order added, clipped to the frame.
#pragma once

#include "print/PageItem.h"

#include <memory>
#include <vector>

// The children's frames are in the group's coordinates: points from the group's
// bottom-left corner, y up. A group owns its children.
class PageGroup : public PageItem
{
public:
    PageGroup()
        : PageItem(Kind::Group)
    { }
    // A deep copy: the children are copied too.
    PageGroup(const PageGroup &other);

    std::unique_ptr<PageItem> clone() const override { return std::make_unique<PageGroup>(*this); }

    // The frame, and for a group that does not clip, its children's bounds.
    QRectF drawnBounds() const override;

    // Whether a drawn child reaches out of the frame, so that clipping cuts it.
    bool cutsChildren() const;

    bool clips = true; // children are cut at the group's frame

    // Adds the item on top of those already there and returns it.
    template <typename Item> Item &add(std::unique_ptr<Item> item)
    {
        Item &added = *item;
        m_children.push_back(std::move(item));
        return added;
    }

    // Makes an item of the kind, adds it and returns it.
    template <typename Item, typename... Arguments> Item &make(Arguments &&...arguments)
    {
        return add(std::make_unique<Item>(std::forward<Arguments>(arguments)...));
    }

    const std::vector<std::unique_ptr<PageItem>> &children() const { return m_children; }

    // The first item of that identifier among the group's children and theirs,
    // depth first in drawing order; null when there is none.
    PageItem *find(const QString &itemIdentifier) const;

    // Every item of the group and its nested groups, depth first in drawing order.
    std::vector<PageItem *> allItems() const;

    // Moves every child by (dx, dy).
    void moveChildren(qreal dx, qreal dy);

    // Gives up the children, in drawing order; the group is left empty.
    std::vector<std::unique_ptr<PageItem>> takeChildren() { return std::move(m_children); }

protected:
    QString kindName() const override { return QStringLiteral("group"); }
    QString details() const override { return clips ? QStringLiteral("clip") : QString(); }
    void dumpChildren(QTextStream &out, int depth) const override;

private:
    std::vector<std::unique_ptr<PageItem>> m_children;
};

// The item of that identifier and kind; null when there is none or it is of another kind.
template <typename Item> Item *findItem(const PageGroup &group, const QString &identifier)
{
    return dynamic_cast<Item *>(group.find(identifier));
}
