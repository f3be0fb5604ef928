#include "reports/windows/rptEmployeePaidOff.h"

#include "reports/PaidTimeOffPage.h"

#include <QComboBox>

rptEmployeePaidOff::rptEmployeePaidOff(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeePaidOff"), QStringLiteral("Employee Paid Time Off"),
                   {true, false, false, false}, parent)
    , employees(addEmployeeList(false, ReportReading::EmployeeOrder::ByLastName))
{
    cboType = addChoiceList(QStringLiteral("cboType"), tr("Hours"));
    cboType->addItems({QStringLiteral("Paid Time Off"), QStringLiteral("Paid Vacation")});
    start();
}

void rptEmployeePaidOff::readReport(const SQLiteDatabase &db)
{
    const auto ssn = employees.chosenSsn();
    if (!ssn)
        return;
    const PaidTimeOff::Kind kind = cboType->currentText() == QLatin1String("Paid Time Off")
        ? PaidTimeOff::Kind::PaidTimeOff
        : PaidTimeOff::Kind::Vacation;
    ReportSumary = PaidTimeOff::read(db, *ssn, selectedYear().toInt(), kind);
}

// A company without saved paychecks has no employee to show: an empty page.
std::vector<PageScene> rptEmployeePaidOff::layoutReport(const SheetLayout &layout) const
{
    const auto ssn = employees.chosenSsn();
    if (!ssn)
        return ReportPage::emptySheets();
    return paidTimeOffPage(heading(), {employees.box->currentText(), *ssn}, ReportSumary, layout).takeSheets();
}
