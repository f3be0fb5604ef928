#include "reports/windows/rptEmployeeYearly.h"

#include "reports/EmployeeDetailPage.h"

#include <QComboBox>

rptEmployeeYearly::rptEmployeeYearly(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeeYearlySummary"), QStringLiteral("Employee Yearly Summary"),
                   {true, false, false, false}, parent)
    , employees(addEmployeeList(false, ReportReading::EmployeeOrder::ByLastName))
{
    start();
}

void rptEmployeeYearly::readReport(const SQLiteDatabase &db)
{
    if (const auto ssn = employees.chosenSsn())
        ReportSumary = EmployeeTotals::ofYear(db, selectedYear(), *ssn);
}

// A company without saved paychecks has no employee to show: an empty page.
std::vector<PageScene> rptEmployeeYearly::layoutReport(const SheetLayout &layout) const
{
    const auto ssn = employees.chosenSsn();
    if (!ssn)
        return ReportPage::emptySheets();
    return employeeYearlyPage(heading(), {employees.box->currentText(), *ssn}, ReportSumary, layout).takeSheets();
}
