// Line: one straight segment to stroke, in points of the item that draws it.
#pragma once

#include <QPointF>

struct Line {
    float strokeWidth = 1.0f; // line width in points
    bool isDash = false;      // dashed: 1 point painted, 2 blank
    QPointF pointS;           // start
    QPointF pointE;           // end
};
