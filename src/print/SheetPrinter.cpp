#include "print/SheetPrinter.h"

#include "print/PageMeasures.h"
#include "print/PageRenderer.h"
#include "print/PageScene.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A scene this much taller than the area (rounding noise) still takes one sheet.
constexpr qreal sliceTolerance = 1e-6;

qreal sceneScale(const PageScene &scene, const PrintInfo &info, SheetFit fit)
{
    if (fit == SheetFit::ActualSize || scene.width() <= 0)
        return 1.0;
    return info.imageablePageBounds.width() / scene.width();
}

}  // namespace

int SheetPrinter::sheetCount(const PageScene &scene, const PrintInfo &info, SheetFit fit)
{
    const qreal sheetHeight = info.imageablePageBounds.height();
    if (sheetHeight <= 0)
        return 1;
    const qreal scaledHeight = scene.height() * sceneScale(scene, info, fit);
    return std::max(1, int(std::ceil(scaledHeight / sheetHeight - sliceTolerance)));
}

qreal SheetPrinter::fittedSheetHeight(const PrintInfo &info, qreal sceneWidth)
{
    return info.imageablePageBounds.height() * sceneWidth / info.imageablePageBounds.width();
}

bool SheetPrinter::print(
    QPagedPaintDevice &device, const PrintInfo &info, const std::vector<const PageScene *> &scenes, SheetFit fit)
{
    if (scenes.empty())
        return false;
    QPageLayout layout = device.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    device.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dotsPerPoint = device.logicalDpiX() / PageMeasures::pointsPerInch;
    const QRectF area = info.imageablePageBounds;
    bool firstSheet = true;
    bool allPrinted = true;
    for (const PageScene *scene : scenes) {
        const qreal scale = sceneScale(*scene, info, fit);
        const int sheets = sheetCount(*scene, info, fit);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            if (!firstSheet)
                allPrinted = device.newPage() && allPrinted;
            firstSheet = false;
            painter.save();
            painter.scale(dotsPerPoint, dotsPerPoint);
            painter.translate(area.topLeft());
            painter.setClipRect(QRectF(QPointF(0, 0), area.size()));
            painter.scale(scale, scale);
            painter.translate(0, -sheet * area.height() / scale);
            PageRenderer(painter).render(*scene);
            painter.restore();
        }
    }
    return painter.end() && allPrinted;
}
