// PrintRun: one print request: the print panel, then the pages on the chosen printer's paper.
#pragma once

#include "print/PageScene.h"
#include "print/PrintInfo.h"
#include "print/SheetPrinter.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

class PrintRun
{
public:
    // Makes the pages of a run for the paper and printable area of the printer.
    using PageMaker = std::function<std::vector<PageScene>(const PrintInfo &info)>;

    // Shows the print panel modal for `window`, for the document `documentName`
    // (DocumentName): the print job bears it, and Print to File proposes
    // "<documentName>.pdf" in the user's documents folder (a slash of the name
    // becomes a dash); the panel asks before it replaces a file. When the user prints, the paper
    // size and printable area come from the chosen printer (never assumed),
    // `makePages` lays the pages out for them and each page goes on a sheet of
    // its own (a taller page on several, see SheetPrinter). Cancel prints
    // nothing and makes no pages. Returns whether the last page printed; callers
    // count a print only then. The panel opens on US Letter paper of
    // `orientation`. Pages that `makePages` leaves out print nothing: a run
    // it gives no pages (a layout the user stopped) prints nothing at all.
    // `progress` hears of each sheet as it goes to the printer.
    static bool run(QWidget *window, const QString &documentName, const PageMaker &makePages,
                    SheetFit fit = SheetFit::ActualSize, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                    const SheetProgress &progress = {});
};
