// DrawLine: a view that strokes a list of line segments (the rules of a form page).
#pragma once

#include "print/Line.h"

#include <QList>
#include <QWidget>

class QPainter;

// Segment points are in the page's own coordinates: points, origin at the view's
// bottom-left corner, y growing upwards; painting turns them into widget space.
class DrawLine : public QWidget
{
    Q_OBJECT

public:
    explicit DrawLine(QWidget *parent = nullptr);

    qreal lineWidth = 1.0;   // for the whole view; drawing does not read it
    bool isDash = false;     // for the whole view; drawing does not read it
    QList<Line> lines;       // drawn in this order

    // Strokes every segment, in the painter's current coordinates: black, round
    // caps, each its own width and dash.
    static void drawLines(QPainter &painter, const QList<Line> &lines);

protected:
    void paintEvent(QPaintEvent *event) override;
};
