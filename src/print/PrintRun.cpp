#include "print/PrintRun.h"

#include "print/PrintPanel.h"

#include <QPrinter>

bool PrintRun::run(QWidget *window, const PageMaker &makePages, SheetFit fit, QPageLayout::Orientation orientation,
                   const SheetProgress &progress)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // Checks, stubs, vouchers and forms are laid out for US Letter; the printer's
    // own default follows the locale (A4 with "Print to File"), so the panel
    // opens on Letter and the user may still choose other paper there.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(orientation);
    if (!PrintPanel::current().choose(printer, window))
        return false;
    const PrintInfo info = PrintInfo::of(printer);
    return SheetPrinter::print(printer, info, makePages(info), fit, progress);
}
