#include "reports/rptEmployeePaidOff.h"

#include "reports/YearlyAndLeavePages.h"

#include <QComboBox>

rptEmployeePaidOff::rptEmployeePaidOff(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeePaidOff"), QStringLiteral("Employee Paid Time Off"),
                   {true, false, false, false}, parent)
{
    cboEmployee = addChoiceList(QStringLiteral("cboEmployee"), tr("Employee"));
    SSNList = fillEmployees(cboEmployee, false, ReportReading::EmployeeOrder::ByLastName);
    cboType = addChoiceList(QStringLiteral("cboType"), tr("Hours"));
    cboType->addItems({QStringLiteral("Paid Time Off"), QStringLiteral("Paid Vacation")});
    start();
    connect(cboEmployee, &QComboBox::currentIndexChanged, this, &rptEmployeePaidOff::buildReport);
}

void rptEmployeePaidOff::readReport(const SQLiteDatabase &db)
{
    const int item = cboEmployee->currentIndex();
    if (item < 0 || item >= int(SSNList.size()))
        return;
    const PaidTimeOff::Kind kind = cboType->currentText() == QLatin1String("Paid Time Off")
                                       ? PaidTimeOff::Kind::PaidTimeOff
                                       : PaidTimeOff::Kind::Vacation;
    ReportSumary = PaidTimeOff::read(db, SSNList[item], selectedYear().toInt(), kind);
}

// A company without saved paychecks has no employee to show: an empty page.
PageScene rptEmployeePaidOff::layoutReport(qreal sheetHeight) const
{
    const int item = cboEmployee->currentIndex();
    if (item < 0 || item >= int(SSNList.size()))
        return PageScene(QSizeF(ReportFrame::pageWidth, ReportFrame::pageHeight));
    return paidTimeOffPage(heading(), {cboEmployee->currentText(), SSNList[item]}, ReportSumary, sheetHeight);
}
