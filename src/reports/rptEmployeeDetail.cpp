#include "reports/rptEmployeeDetail.h"

#include "reports/EmployeeDetailPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString everyone = QStringLiteral("999-99-9999");

} // namespace

rptEmployeeDetail::rptEmployeeDetail(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployeeDetail"), QStringLiteral("Employee Detail"), {}, parent)
{
    cboEmployee = new QComboBox(this);
    cboEmployee->setObjectName(QStringLiteral("cboEmployee"));
    cboCheck = new QComboBox(this);
    cboCheck->setObjectName(QStringLiteral("cboCheck"));
    cboCheck->hide();
    choiceRow()->addWidget(new QLabel(tr("Employee"), this));
    choiceRow()->addWidget(cboEmployee);
    choiceRow()->addStretch();
    SSNList = fillEmployees(cboEmployee, true, ReportReading::EmployeeOrder::ByLastName);
    start();
    connect(cboEmployee, &QComboBox::currentIndexChanged, this, &rptEmployeeDetail::buildReport);
}

std::optional<QString> rptEmployeeDetail::chosenSsn() const
{
    const int item = cboEmployee->currentIndex();
    if (item <= 0 || item > int(SSNList.size()))
        return std::nullopt;
    return SSNList[item - 1];
}

void rptEmployeeDetail::readReport(const SQLiteDatabase &db)
{
    ReportSumary = EmployeeDetail::read(db, period(), chosenSsn());
}

PageScene rptEmployeeDetail::layoutReport(qreal sheetHeight) const
{
    return employeeDetailPage(heading(), {cboEmployee->currentText(), chosenSsn().value_or(everyone)}, ReportSumary,
                              sheetHeight);
}
