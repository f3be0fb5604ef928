#include "reports/windows/rptEmployerYearly.h"

#include "reports/EmployerPages.h"

rptEmployerYearly::rptEmployerYearly(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployerYearly"), QStringLiteral("Employer Yearly Summary"),
                   {true, false, false, false}, parent)
{
    start();
}

void rptEmployerYearly::readReport(const SQLiteDatabase &db)
{
    ReportSumary = EmployerTotals::ofYear(db, selectedYear());
}

std::vector<PageScene> rptEmployerYearly::layoutReport(const SheetLayout &layout) const
{
    return employerYearlyPage(heading(), company(), ReportSumary, layout).takeSheets();
}
