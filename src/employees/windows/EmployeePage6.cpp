#include "employees/windows/EmployeePage6.h"

#include "employees/windows/FormControls.h"

#include <QCheckBox>
#include <QVBoxLayout>

EmployeePage6::EmployeePage6(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Page6"));
    auto *layout = new QVBoxLayout(this);
    ckFedIncomeTax = named<QCheckBox>("ckFedIncomeTax", tr("Federal income tax"), this);
    chkFedUnempTax = named<QCheckBox>("chkFedUnempTax", tr("Federal unemployment tax (FUTA)"), this);
    chkStateIncomeTax = named<QCheckBox>("chkStateIncomeTax", tr("State income tax"), this);
    chkStateUnempTax = named<QCheckBox>("chkStateUnempTax", tr("State unemployment tax (SUTA)"), this);
    chkMedicareTax = named<QCheckBox>("chkMedicareTax", tr("Medicare tax"), this);
    chkSocialSecurityTax = named<QCheckBox>("chkSocialSecurityTax", tr("Social security tax"), this);
    for (QCheckBox *box :
         {ckFedIncomeTax, chkFedUnempTax, chkStateIncomeTax, chkStateUnempTax, chkMedicareTax, chkSocialSecurityTax}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    layout->addStretch(1);
}
