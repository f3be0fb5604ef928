#include "reports/windows/rptEmployeeSummary.h"

#include "reports/EmployeeSummaryPage.h"

rptEmployeeSummary::rptEmployeeSummary(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeeSummary"), QStringLiteral("Employee Summary"), {}, parent)
{
    start();
}

void rptEmployeeSummary::readReport(const SQLiteDatabase &db)
{
    ReportSumary = EmployeeSummary::read(db, period());
}

std::vector<PageScene> rptEmployeeSummary::layoutReport(const SheetLayout &layout) const
{
    return employeeSummaryPage(heading(), ReportSumary, layout).takeSheets();
}
