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
PageScene rptEmployeeYearly::layoutReport(const SheetLayout &) const
{
    const auto ssn = employees.chosenSsn();
    if (!ssn)
        return ReportPage::emptyPage();
    return employeeYearlyPage(heading(), {employees.box->currentText(), *ssn}, ReportSumary);
}
