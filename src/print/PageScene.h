// PageScene: one printed or previewed page as items in points, for the renderer, the screen view and golden dumps.
#pragma once

#include "print/PageGroup.h"

#include <QSizeF>
#include <QString>

#include <memory>

// The page's origin is its bottom-left corner, y grows upwards, 1 unit is 1
// point. Items are drawn in the order they were added; groups nest and clip.
// A scene is move-only: it owns its items.
class PageScene
{
public:
    explicit PageScene(QSizeF size);
    PageScene(PageScene &&) noexcept = default;
    PageScene &operator=(PageScene &&) noexcept = default;

    QSizeF size() const { return m_root->frame.size(); }
    qreal width() const { return m_root->width(); }
    qreal height() const { return m_root->height(); }

    // The page's own items (the page is a group the size of the page).
    PageGroup &root() { return *m_root; }
    const PageGroup &root() const { return *m_root; }

    template <typename Item> Item &add(std::unique_ptr<Item> item) { return m_root->add(std::move(item)); }
    template <typename Item, typename... Arguments> Item &make(Arguments &&...arguments)
    {
        return m_root->make<Item>(std::forward<Arguments>(arguments)...);
    }

    // The first item of that identifier, depth first in drawing order; null when none.
    PageItem *find(const QString &identifier) const;
    template <typename Item> Item *find(const QString &identifier) const
    {
        return dynamic_cast<Item *>(find(identifier));
    }

    // Makes the page taller (or shorter); every item keeps its distance from the
    // top edge, so a report can grow downwards as it adds rows.
    void setHeightKeepingTop(qreal height);

    // The plain-text dump of the page and its items, one line each, for golden files.
    QString dump() const;

private:
    std::unique_ptr<PageGroup> m_root;
};
