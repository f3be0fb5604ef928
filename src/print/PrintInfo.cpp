#include "print/PrintInfo.h"

#include "print/PageMeasures.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

PrintInfo PrintInfo::letter()
{
    const QSizeF letterPaper(PageMeasures::letterWidth, PageMeasures::letterHeight);
    return {letterPaper, QRectF(QPointF(0, 0), letterPaper)};
}

PrintInfo PrintInfo::of(const QPagedPaintDevice &device)
{
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRectPoints();
    QPageLayout minimum = layout;
    minimum.setUnits(QPageLayout::Point);
    const QMarginsF margins = minimum.minimumMargins();
    return {paper.size(), paper.marginsRemoved(margins)};
}
