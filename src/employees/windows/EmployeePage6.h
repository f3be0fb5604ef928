// EmployeePage6: page 6 of the employee wizard: the six taxes computed on the employee's paychecks.
#pragma once

#include <QWidget>

class QCheckBox;

// A new employee starts with every tax collected, so that no paycheck goes
// out without withholding by oversight; the clerk clears what does not apply.
class EmployeePage6 : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeePage6(QWidget *parent = nullptr);

    QCheckBox *ckFedIncomeTax = nullptr;       // federal income tax withholding
    QCheckBox *chkFedUnempTax = nullptr;       // federal unemployment tax (employer)
    QCheckBox *chkStateIncomeTax = nullptr;    // state income tax withholding
    QCheckBox *chkStateUnempTax = nullptr;     // state unemployment tax (employer)
    QCheckBox *chkMedicareTax = nullptr;       // Medicare tax
    QCheckBox *chkSocialSecurityTax = nullptr; // social security tax
};
