#include "reports/windows/rptEmployeeWorkHours.h"

#include "reports/EmployeeWorkHoursPage.h"

rptEmployeeWorkHours::rptEmployeeWorkHours(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeeWorkHours"), QStringLiteral("Employee Wages and Work Hours"), {},
                   parent)
{
    start();
}

void rptEmployeeWorkHours::readReport(const SQLiteDatabase &db)
{
    ReportSumary = EmployeeWorkHours::read(db, period());
}

std::vector<PageScene> rptEmployeeWorkHours::layoutReport(const SheetLayout &layout) const
{
    return employeeWorkHoursPage(heading(), company(), ReportSumary, layout).takeSheets();
}
