// SheetPrinter: prints page scenes on the sheets of a printer or PDF, cutting pages taller than a sheet.
#pragma once

#include "print/PageScene.h"
#include "print/PrintInfo.h"

#include <functional>
#include <vector>

class QPagedPaintDevice;

// Sheets gone to the device so far of all of them; once the first has gone, a
// print cannot be called back, so it is only told.
using SheetProgress = std::function<void(int printed, int sheets)>;

enum class SheetFit {
    ActualSize, // one point of the scene is one point of paper
    FitToWidth, // the scene is scaled to the width of the printable area (reports)
};

class SheetPrinter
{
public:
    // How many sheets the scene takes: its height (after scaling) in printable
    // heights, rounded up; at least one.
    static int sheetCount(const PageScene &scene, const PrintInfo &info, SheetFit fit);

    // The height, in points of the scene, of one sheet's printable area when a
    // scene `sceneWidth` wide is fitted to the printable width.
    static qreal fittedSheetHeight(const PrintInfo &info, qreal sceneWidth);

    // Prints the scenes in order, each from a new sheet: its top-left corner at the
    // printable area's, clipped to that area, full page with zero margins. A
    // scene taller than the area is cut every printable height from its top
    // (SheetCut), so each sheet draws only its own items. Returns whether every
    // sheet went out (false when there was nothing to print or the device failed).
    // `progress` hears of each sheet as it goes out.
    static bool print(QPagedPaintDevice &device, const PrintInfo &info, std::vector<PageScene> scenes,
                      SheetFit fit = SheetFit::ActualSize, const SheetProgress &progress = {});
};
