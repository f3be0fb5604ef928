// EmployeePage1: page 1 of the employee wizard: names, SSN, phone, address, the two states, terminated.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Both state pop-ups list the state names of the tax tables; the wizard turns
// names into codes. Choosing a state posts "Employee_ChangeState".
class EmployeePage1 : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeePage1(QWidget *parent = nullptr);

    QLineEdit *txtMInit = nullptr;         // middle initial
    QLineEdit *txtLName = nullptr;         // last name
    QLineEdit *txtSSN = nullptr;           // nine digits; disabled for an existing employee
    QLineEdit *txtPhone = nullptr;         // phone
    QCheckBox *chkEmpTerminated = nullptr; // the employee is terminated
    QLineEdit *txtAddress1 = nullptr;      // address, first line
    QLineEdit *txtAddress2 = nullptr;      // address, second line
    QLineEdit *txtCity = nullptr;          // city
    QComboBox *cboState = nullptr;         // home state, by name
    QComboBox *cboWHState = nullptr;       // withholding state, by name
    QLineEdit *txtZipCode = nullptr;       // ZIP code
    QLineEdit *txtFName = nullptr;         // first name

public Q_SLOTS:
    void cboState_Changed();
    void ssnhelp_clicked();

private:
    void buildForm();
    void fillStates();
};
