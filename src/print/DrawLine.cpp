#include "print/DrawLine.h"

#include <QStringList>

QRectF DrawLine::drawnBounds() const
{
    QRectF bounds = frame;
    for (const Line &line : lines) {
        const qreal cap = line.strokeWidth / 2;
        const QRectF segment = QRectF(line.pointS, line.pointE).normalized().adjusted(-cap, -cap, cap, cap);
        bounds |= segment.translated(left(), bottom());
    }
    return bounds;
}

QString DrawLine::details() const
{
    QStringList segments;
    for (const Line &line : lines) {
        segments.append(QStringLiteral("(%1,%2)-(%3,%4) %5%6")
                            .arg(dumpNumber(line.pointS.x()), dumpNumber(line.pointS.y()), dumpNumber(line.pointE.x()),
                                 dumpNumber(line.pointE.y()), dumpNumber(line.strokeWidth),
                                 line.isDash ? QStringLiteral(" dash") : QString()));
    }
    return segments.join(QStringLiteral("; "));
}
