#include "print/PageRenderer.h"

#include "print/DrawLine.h"
#include "print/PageBox.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PageMeasures.h"
#include "print/PageScene.h"
#include "print/TextMeasure.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

// The item's frame in the painter's coordinates (y down) within its parent.
QRectF painterRect(const PageItem &item, qreal parentHeight)
{
    return { item.left(), parentHeight - item.top(), item.width(), item.height() };
}

// The font at its size in the painter's units: Qt turns a point size into device
// pixels by the device's resolution, and the painter's scale already does that.
QFont painterFont(const QFont &font, const QPainter &painter)
{
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * PageMeasures::pointsPerInch / painter.device()->logicalDpiY());
    return scaled;
}

// How far text is moved into the room it leaves: all of it when aligned at the
// far edge, half of it when centred, none at the near edge.
qreal alignedOffset(Qt::Alignment alignment, Qt::AlignmentFlag farEdge, Qt::AlignmentFlag centre, qreal room)
{
    if (alignment.testFlag(farEdge))
        return room;
    return alignment.testFlag(centre) ? room / 2 : 0;
}

// A frame's outline of the given width drawn inside the rectangle.
void strokeInside(QPainter &painter, const QRectF &rect, const QColor &color, qreal width)
{
    QPen pen(color);
    pen.setWidthF(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

void renderLabel(QPainter &painter, const PageLabel &label, const QRectF &rect)
{
    if (label.background == PageLabel::Background::White)
        painter.fillRect(rect, Qt::white);
    QRectF textRect = rect;
    if (label.boxed) {
        strokeInside(painter, rect, Qt::black, 1.0);
        textRect.adjust(PageLabel::boxInset, PageLabel::boxInset, -PageLabel::boxInset, -PageLabel::boxInset);
    }
    const QStringList lines = label.lines();
    const qreal lineHeight = TextMeasure::lineHeight(label.font);
    const qreal ascent = TextMeasure::ascent(label.font);
    qreal baseline = textRect.top()
        + alignedOffset(
            label.alignment, Qt::AlignBottom, Qt::AlignVCenter, textRect.height() - lineHeight * lines.size())
        + ascent;
    painter.setFont(painterFont(label.font, painter));
    painter.setPen(label.textColor);
    for (const QString &line : lines) {
        const qreal x = textRect.left()
            + alignedOffset(label.alignment, Qt::AlignRight, Qt::AlignHCenter,
                textRect.width() - TextMeasure::width(label.font, line));
        painter.drawText(QPointF(x, baseline), line);
        baseline += lineHeight;
    }
}

void renderBox(QPainter &painter, const PageBox &box, const QRectF &rect)
{
    if (box.fillColor.isValid())
        painter.fillRect(rect, box.fillColor);
    if (box.borderColor.isValid() && box.borderWidth > 0)
        strokeInside(painter, rect, box.borderColor, box.borderWidth);
}

void renderLines(QPainter &painter, const DrawLine &item, const QRectF &rect)
{
    // Segment points count up from the frame's bottom-left corner.
    const auto toPainter
        = [&rect](const QPointF &point) { return QPointF(rect.left() + point.x(), rect.bottom() - point.y()); };
    for (const Line &line : item.lines) {
        QPen pen(Qt::black);
        pen.setWidthF(line.strokeWidth);
        pen.setCapStyle(Qt::RoundCap);
        if (line.isDash) {
            // Qt's dash pattern counts in line widths; the segment's is in points.
            const qreal unit = line.strokeWidth > 0 ? line.strokeWidth : 1.0;
            pen.setDashPattern({ 1.0 / unit, 2.0 / unit });
            pen.setDashOffset(0);
        }
        painter.setPen(pen);
        painter.drawLine(toPainter(line.pointS), toPainter(line.pointE));
    }
}

void renderImage(QPainter &painter, const PageImage &item, const QRectF &rect)
{
    if (item.image.isNull())
        return;
    const QRectF drawn = item.drawnRect();  // y up within the frame
    const QRectF target(
        rect.left() + drawn.x(), rect.bottom() - drawn.y() - drawn.height(), drawn.width(), drawn.height());
    painter.drawImage(target, item.image, item.sourceRect());
}

}  // namespace

void PageRenderer::render(const PageScene &scene)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &child : scene.root().children())
        renderItem(*child, scene.height());
    m_painter.restore();
}

void PageRenderer::renderItem(const PageItem &item, double parentHeight)
{
    if (item.hidden)
        return;
    const QRectF rect = painterRect(item, parentHeight);
    switch (item.kind()) {
    case PageItem::Kind::Label:
        renderLabel(m_painter, static_cast<const PageLabel &>(item), rect);
        break;
    case PageItem::Kind::Box:
        renderBox(m_painter, static_cast<const PageBox &>(item), rect);
        break;
    case PageItem::Kind::Lines:
        renderLines(m_painter, static_cast<const DrawLine &>(item), rect);
        break;
    case PageItem::Kind::Image:
        renderImage(m_painter, static_cast<const PageImage &>(item), rect);
        break;
    case PageItem::Kind::Group: {
        const auto &group = static_cast<const PageGroup &>(item);
        m_painter.save();
        m_painter.translate(rect.topLeft());
        if (group.clips)
            m_painter.setClipRect(QRectF(QPointF(0, 0), rect.size()), Qt::IntersectClip);
        for (const auto &child : group.children())
            renderItem(*child, rect.height());
        m_painter.restore();
        break;
    }
    }
}
