#include "employees/windows/EmployeePage4.h"

#include "employees/windows/FormControls.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

const QString accrualHelp = QStringLiteral(
    "This is accrual rate. For example: if this employee gets 1 hour per 30 hours week, this rate is 1/30 = 0.0333.");

} // namespace

EmployeePage4::EmployeePage4(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Page4"));
    auto *grid = new QGridLayout(this);
    ckPrintBenefit = named<QCheckBox>("ckPrintBenefit", tr("Print paid time off and vacation on the pay stub"), this);
    numPTOrate = named<QLineEdit>("numPTOrate", this);
    numMaxPTO = named<QLineEdit>("numMaxPTO", this);
    numVacationRate = named<QLineEdit>("numVacationRate", this);
    numMaxVac = named<QLineEdit>("numMaxVac", this);
    const int row = addRows(grid, 0,
                            {{caption(tr("PTO Accrual Rate"), this), numPTOrate},
                             {caption(tr("PTO Cap (hours)"), this), numMaxPTO},
                             {caption(tr("Vacation Accrual Rate"), this), numVacationRate},
                             {caption(tr("Vacation Cap (hours)"), this), numMaxVac}});
    grid->addWidget(helpButton(this, "btnHelpPTO", tr("Paid time off help"), &EmployeePage4::h1_Clicked), 0, 2);
    grid->addWidget(helpButton(this, "btnHelpVacation", tr("Paid vacation help"), &EmployeePage4::h2_Clicked), 2, 2);
    grid->addWidget(ckPrintBenefit, row, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);
    OutletControls::tabInLayoutOrder(*grid);

    auto *numbers = new OnlyDoubleFormatter(this);
    numbers->setMaximumFractionDigits(5);
    numbers->setMinimumIntegerDigits(1);
    for (QLineEdit *field : {numPTOrate, numMaxPTO, numVacationRate, numMaxVac}) {
        attachFormatter(field, numbers);
        field->setText(QStringLiteral("0"));
    }
    ckPrintBenefit->setChecked(false);
}

void EmployeePage4::h1_Clicked()
{
    showAlert(QStringLiteral("PTO Help"), accrualHelp);
}

void EmployeePage4::h2_Clicked()
{
    showAlert(QStringLiteral("Paid Vacation Help"), accrualHelp);
}
