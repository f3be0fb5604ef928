// EmployeePage4: page 4 of the employee wizard: paid-time-off and vacation accrual rates and caps.
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class EmployeePage4 : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeePage4(QWidget *parent = nullptr);

    QCheckBox *ckPrintBenefit = nullptr;  // print the accruals on the pay stub
    QLineEdit *numPTOrate = nullptr;      // PTO hours earned per hour worked
    QLineEdit *numMaxPTO = nullptr;       // PTO cap in hours
    QLineEdit *numVacationRate = nullptr; // vacation hours earned per hour worked
    QLineEdit *numMaxVac = nullptr;       // vacation cap in hours

public Q_SLOTS:
    void h1_Clicked();
    void h2_Clicked();
};
