#include "reports/windows/rptEmployeeDetail.h"

#include "reports/EmployeeDetailPage.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace {

const QString everyone = QStringLiteral("999-99-9999");

} // namespace

rptEmployeeDetail::rptEmployeeDetail(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeeDetail"), QStringLiteral("Employee Detail"), {}, parent)
    , employees(addEmployeeList(true, ReportReading::EmployeeOrder::ByLastName))
{
    cboCheck = new QComboBox(this);
    cboCheck->setObjectName(QStringLiteral("cboCheck"));
    cboCheck->hide();
    choiceRow()->addStretch();
    start();
}

void rptEmployeeDetail::readReport(const SQLiteDatabase &db)
{
    ReportSumary = EmployeeDetail::read(db, period(), employees.chosenSsn());
}

std::vector<PageScene> rptEmployeeDetail::layoutReport(const SheetLayout &layout) const
{
    return employeeDetailPage(heading(), {employees.box->currentText(), employees.chosenSsn().value_or(everyone)},
                              ReportSumary, layout)
        .takeSheets();
}
