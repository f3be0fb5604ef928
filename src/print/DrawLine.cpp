#include "print/DrawLine.h"

#include <QPainter>
#include <QPen>

DrawLine::DrawLine(QWidget *parent)
    : QWidget(parent)
{
}

void DrawLine::drawLines(QPainter &painter, const QList<Line> &lines)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line &line : lines) {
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
        painter.drawLine(line.pointS, line.pointE);
    }
    painter.restore();
}

void DrawLine::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.translate(0, height());
    painter.scale(1, -1);
    drawLines(painter, lines);
}
