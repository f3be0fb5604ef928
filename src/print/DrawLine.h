// DrawLine: an item of a page scene that strokes a list of line segments (the rules of a form page).
#pragma once

#include "print/Line.h"
#include "print/PageItem.h"

#include <QList>

// Segment points are in the item's own coordinates: points from the bottom-left
// corner of its frame, y growing upwards. Every segment is stroked black with
// round caps, its own width and, when dashed, 1 point painted and 2 blank from
// phase 0. Segments may reach outside the frame; only a clipping group cuts them.
class DrawLine : public PageItem
{
public:
    DrawLine()
        : PageItem(Kind::Lines)
    { }

    qreal lineWidth = 1.0; // for the whole item; drawing does not read it
    bool isDash = false;   // for the whole item; drawing does not read it
    QList<Line> lines;     // drawn in this order

    std::unique_ptr<PageItem> clone() const override { return std::make_unique<DrawLine>(*this); }

    // The frame and every segment with its caps.
    QRectF drawnBounds() const override;

protected:
    QString kindName() const override { return QStringLiteral("lines"); }
    QString details() const override;
};
