#include "reports/rptEmployeeYearly.h"

#include "reports/YearlyAndLeavePages.h"

#include <QComboBox>

rptEmployeeYearly::rptEmployeeYearly(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeeYearlySummary"), QStringLiteral("Employee Yearly Summary"),
                   {true, false, false, false}, parent)
{
    cboEmployee = addChoiceList(QStringLiteral("cboEmployee"), tr("Employee"));
    SSNList = fillEmployees(cboEmployee, false, ReportReading::EmployeeOrder::ByLastName);
    start();
    connect(cboEmployee, &QComboBox::currentIndexChanged, this, &rptEmployeeYearly::buildReport);
}

void rptEmployeeYearly::readReport(const SQLiteDatabase &db)
{
    const int item = cboEmployee->currentIndex();
    if (item < 0 || item >= int(SSNList.size()))
        return;
    ReportSumary = EmployeeTotals::read(db, yearCondition() + QStringLiteral(" AND SSN = ?"),
                                        {selectedYear(), SSNList[item]});
}

// A company without saved paychecks has no employee to show: an empty page.
PageScene rptEmployeeYearly::layoutReport(qreal) const
{
    const int item = cboEmployee->currentIndex();
    if (item < 0 || item >= int(SSNList.size()))
        return PageScene(QSizeF(ReportFrame::pageWidth, ReportFrame::pageHeight));
    return employeeYearlyPage(heading(), {cboEmployee->currentText(), SSNList[item]}, ReportSumary);
}
