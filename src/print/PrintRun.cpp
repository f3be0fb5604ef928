#include "print/PrintRun.h"

#include "platform/DocumentsFolder.h"
#include "print/PrintPanel.h"

#include <QDir>
#include <QPrinter>

namespace {

// The print dialog shows the printer's output file as what Print to File
// writes. Naming one makes the printer a PDF printer, which would open the
// panel on Print to File: so the printer goes back to the system's own
// printer when there is one, and the name stays for that choice.
void proposeFile(QPrinter &printer, const QString &documentName)
{
    printer.setDocName(documentName);
    QString fileName = documentName;
    fileName.replace(QLatin1Char('/'), QLatin1Char('-')); // "General Tax/Expense Calculator"
    printer.setOutputFileName(QDir(DocumentsFolder::path()).filePath(fileName + QStringLiteral(".pdf")));
    printer.setOutputFormat(QPrinter::NativeFormat);
}

} // namespace

bool PrintRun::run(QWidget *window, const QString &documentName, const PageMaker &makePages, SheetFit fit,
                   QPageLayout::Orientation orientation, const SheetProgress &progress)
{
    QPrinter printer(QPrinter::HighResolution);
    proposeFile(printer, documentName);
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
