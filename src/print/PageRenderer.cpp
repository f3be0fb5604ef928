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

// A rectangle of a parent (origin bottom-left) in the painter's coordinates (y down).
QRectF painterRect(const QRectF &rect, qreal parentHeight)
{
    return {rect.x(), parentHeight - rect.y() - rect.height(), rect.width(), rect.height()};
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

// The label's text is drawn in `drawnFont`: its font at its size in the painter's units.
void renderLabel(QPainter &painter, const PageLabel &label, const QRectF &rect, const QFont &drawnFont)
{
    if (label.background == PageLabel::Background::White)
        painter.fillRect(rect, Qt::white);
    if (label.boxed)
        strokeInside(painter, rect, Qt::black, 1.0);
    const qreal ascent = TextMeasure::ascent(label.font);
    painter.setFont(drawnFont);
    painter.setPen(label.textColor);
    for (const PageLabel::PlacedLine &line : label.placedLines())
        painter.drawText(rect.topLeft() + line.topLeft + QPointF(0, ascent), line.text);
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
            pen.setDashPattern({1.0 / unit, 2.0 / unit});
            pen.setDashOffset(0);
        }
        painter.setPen(pen);
        painter.drawLine(toPainter(line.pointS), toPainter(line.pointE));
    }
}

void renderImage(QPainter &painter, const PageImage &item, const QRectF &rect)
{
    const QRectF part = item.sourceRect();
    if (part.isEmpty())
        return;
    const QRectF drawn = item.drawnRect(); // y up within the frame
    const QRectF target(rect.left() + drawn.x(), rect.bottom() - drawn.y() - drawn.height(), drawn.width(),
                        drawn.height());
    if (part == QRectF(item.image.rect())) {
        painter.drawImage(target, item.image);
        return;
    }
    // A part is drawn as the whole image under a clip to the part: a PDF engine
    // copies a part anew for every page, but embeds an image it has seen once.
    const qreal xScale = target.width() / part.width();
    const qreal yScale = target.height() / part.height();
    const QRectF whole(target.left() - part.left() * xScale, target.top() - part.top() * yScale,
                       item.image.width() * xScale, item.image.height() * yScale);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.drawImage(whole, item.image);
    painter.restore();
}

} // namespace

const QFont &PageRenderer::painterFont(const QFont &font)
{
    const auto known = m_painterFonts.constFind(font);
    if (known != m_painterFonts.constEnd())
        return *known;
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * PageMeasures::pointsPerInch / m_painter.device()->logicalDpiY());
    return *m_painterFonts.insert(font, scaled);
}

void PageRenderer::render(const PageScene &scene, const QRectF &visible)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &child : scene.root().children()) {
        if (visible.isNull() || visible.intersects(painterRect(child->drawnBounds(), scene.height())))
            renderItem(*child, QPointF(0, 0), scene.height());
    }
    m_painter.restore();
}

void PageRenderer::renderItem(const PageItem &item, const QPointF &parentOrigin, qreal parentHeight)
{
    if (item.hidden)
        return;
    const QRectF rect = painterRect(item.frame, parentHeight).translated(parentOrigin);
    switch (item.kind()) {
    case PageItem::Kind::Label: {
        const auto &label = static_cast<const PageLabel &>(item);
        renderLabel(m_painter, label, rect, painterFont(label.font));
        break;
    }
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
        // Children are placed by the group's corner rather than a moved painter, and
        // clipped only when they reach out: a PDF writes its drawing state anew at
        // every change of either, for every row of a report.
        const auto &group = static_cast<const PageGroup &>(item);
        const bool clipped = group.clips && group.cutsChildren();
        if (clipped) {
            m_painter.save();
            m_painter.setClipRect(rect, Qt::IntersectClip);
        }
        for (const auto &child : group.children())
            renderItem(*child, rect.topLeft(), rect.height());
        if (clipped)
            m_painter.restore();
        break;
    }
    }
}
