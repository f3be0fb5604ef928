// PrintInfo: the paper of a print run and its printable area, as the printer gives them.
#pragma once

#include <QRectF>
#include <QSizeF>

class QPagedPaintDevice;

struct PrintInfo {
    QSizeF paperSize;           // width and height of the sheet, points
    QRectF imageablePageBounds; // the printable area on the sheet, points from its top-left corner

    // US Letter, 612 x 792 points, printable to its edges.
    static PrintInfo letter();

    // The device's paper and the area inside its hardware margins.
    static PrintInfo of(const QPagedPaintDevice &device);
};
