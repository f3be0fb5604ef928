#include "checkwriter/windows/rptMISC.h"

rptMISC::rptMISC(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_MISC"), QStringLiteral("Misc. Check Payments"),
                   {.yearList = false, .quarterAndMonth = false}, parent)
{
    start();
}

void rptMISC::readReport(const SQLiteDatabase &db)
{
    const ReportPeriod chosen = period();
    selectedChecks = PaymentsReport::read(db, chosen.from, chosen.to);
}

PageScene rptMISC::layoutReport(qreal sheetHeight) const
{
    return selectedChecks.page(sheetHeight);
}
