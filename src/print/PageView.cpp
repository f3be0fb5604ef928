#include "print/PageView.h"

#include "print/PageRenderer.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// The topmost drawn item of the group under the point (the group's coordinates, y up).
PageItem *itemIn(const PageGroup &group, const QPointF &point)
{
    const auto &children = group.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const PageItem &item = **child;
        if (item.hidden || !item.frame.contains(point))
            continue;
        if (item.kind() == PageItem::Kind::Group) {
            if (PageItem *inner
                = itemIn(static_cast<const PageGroup &>(item), point - QPointF(item.left(), item.bottom())))
                return inner;
        }
        return const_cast<PageItem *>(&item);
    }
    return nullptr;
}

} // namespace

PageView::PageView(QWidget *parent)
    : QWidget(parent)
{ }

void PageView::setScene(PageScene scene)
{
    m_scene = std::move(scene);
    setFixedSize(sizeHint());
    update();
}

PageItem *PageView::itemAt(const QPointF &position) const
{
    return itemIn(m_scene.root(), QPointF(position.x(), m_scene.height() - position.y()));
}

QSize PageView::sizeHint() const
{
    return {int(std::ceil(m_scene.width())), int(std::ceil(m_scene.height()))};
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PageRenderer(painter).render(m_scene, QRectF(event->rect()));
}
