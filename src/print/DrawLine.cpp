#include "print/DrawLine.h"

#include <QStringList>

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
