#include "print/SheetPrinter.h"

#include "print/PageMeasures.h"
#include "print/PageRenderer.h"
#include "print/SheetCut.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

bool fitsToWidth(const PageScene &scene, SheetFit fit)
{
    return fit == SheetFit::FitToWidth && scene.width() > 0;
}

qreal sceneScale(const PageScene &scene, const PrintInfo &info, SheetFit fit)
{
    return fitsToWidth(scene, fit) ? info.imageablePageBounds.width() / scene.width() : 1.0;
}

// The printable height in the scene's own points, as a report lays its rows out for it.
qreal sheetHeightOf(const PageScene &scene, const PrintInfo &info, SheetFit fit)
{
    return fitsToWidth(scene, fit) ? SheetPrinter::fittedSheetHeight(info, scene.width())
                                   : info.imageablePageBounds.height();
}

// One sheet to print: a scene that fits the printable area once scaled.
struct Sheet {
    PageScene scene;
    qreal scale;
};

} // namespace

int SheetPrinter::sheetCount(const PageScene &scene, const PrintInfo &info, SheetFit fit)
{
    return SheetCut::sheetCount(scene.height(), sheetHeightOf(scene, info, fit));
}

qreal SheetPrinter::fittedSheetHeight(const PrintInfo &info, qreal sceneWidth)
{
    return info.imageablePageBounds.height() * sceneWidth / info.imageablePageBounds.width();
}

bool SheetPrinter::print(QPagedPaintDevice &device, const PrintInfo &info, std::vector<PageScene> scenes, SheetFit fit,
                         const SheetProgress &progress)
{
    if (scenes.empty())
        return false;
    std::vector<Sheet> sheets;
    for (PageScene &scene : scenes) {
        const qreal scale = sceneScale(scene, info, fit);
        const qreal sheetHeight = sheetHeightOf(scene, info, fit);
        for (PageScene &sheet : SheetCut::cut(std::move(scene), sheetHeight))
            sheets.push_back({std::move(sheet), scale});
    }

    QPageLayout layout = device.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    device.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dotsPerPoint = device.logicalDpiX() / PageMeasures::pointsPerInch;
    const QRectF area = info.imageablePageBounds;
    PageRenderer renderer(painter);
    bool allPrinted = true;
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        if (index > 0)
            allPrinted = device.newPage() && allPrinted;
        painter.save();
        painter.scale(dotsPerPoint, dotsPerPoint);
        painter.translate(area.topLeft());
        painter.setClipRect(QRectF(QPointF(0, 0), area.size()));
        painter.scale(sheets[index].scale, sheets[index].scale);
        renderer.render(sheets[index].scene);
        painter.restore();
        if (progress)
            progress(int(index) + 1, int(sheets.size()));
    }
    return painter.end() && allPrinted;
}
