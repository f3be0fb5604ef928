// EmployeePage3: page 3 of the employee wizard: federal and state withholding, the W-4 form.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct WithholdingSetup;

// The state part follows the withholding state chosen on page 1: the wizard
// hands the page that state's set-up (showWithholdingSetup).
class EmployeePage3 : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeePage3(QWidget *parent = nullptr);

    QComboBox *cboMaritalStatus = nullptr;            // federal filing status
    QLineEdit *txtNumOfAllowances = nullptr;          // federal allowances (W-4 of 2019 or earlier)
    QLineEdit *txtFedIncomeTaxAdditional = nullptr;   // extra federal withholding per check
    QLabel *lblEmpCounty = nullptr;                   // "County" or "City"
    QComboBox *cboEmploymentCounty = nullptr;         // county or city of employment
    QLabel *lblMaritalStatusState = nullptr;          // caption of the state filing status
    QComboBox *cboMaritalStatusState = nullptr;       // state filing status
    QLabel *lblResidentStatusState = nullptr;         // always hidden
    QComboBox *cboResidentStatusState = nullptr;      // always hidden
    QLabel *lblStateTaxPctFedTax = nullptr;           // caption of the next field
    QLineEdit *txtStateTaxPctFedTax = nullptr;        // state tax as a percentage of the federal tax
    QLabel *lblStateIncomeTaxAdditional = nullptr;    // caption of the next field
    QLineEdit *txtStateIncomeTaxAdditional = nullptr; // extra state withholding per check
    QLabel *lblNumofAllowancesState = nullptr;        // caption of the first state allowance field
    QLineEdit *txtNumofAllowanceState = nullptr;      // first state allowance field
    QLabel *lblNumofAllowancesState1 = nullptr;       // caption of the second state allowance field
    QLineEdit *txtNumofAllowanceState1 = nullptr;     // second state allowance field
    QRadioButton *rdo2019W4 = nullptr;                // the W-4 is of 2019 or earlier
    QRadioButton *rdo2020W4 = nullptr;                // the W-4 is of 2020 or later
    QCheckBox *ckTwoJobs = nullptr;                   // W-4 step 2(c)
    QLineEdit *numStep3 = nullptr;                    // W-4 step 3
    QLineEdit *numStep4a = nullptr;                   // W-4 step 4(a)
    QLineEdit *numStep4b = nullptr;                   // W-4 step 4(b)
    QLabel *label13 = nullptr;                        // caption of txtNumOfAllowances
    QLabel *lbStep3 = nullptr;                        // caption of numStep3
    QLabel *lbStep4a = nullptr;                       // caption of numStep4a
    QLabel *lbStep4b = nullptr;                       // caption of numStep4b
    QLabel *lblNumofAllowancesState3 = nullptr;       // caption of the third state allowance field
    QLineEdit *txtNumofAllowancesState3 = nullptr;    // third state allowance field

    // Enables the federal entries of the W-4 form chosen; no field loses its text.
    void updateW4Fields();

    // Shows the state entries of the withholding state and rebuilds its lists.
    void showWithholdingSetup(const WithholdingSetup &setup);

public Q_SLOTS:
    void checkChanged();
    void h1_Clicked();
    void h2_Clicked();

private:
    void buildForm();
    void attachFormatters();

    QGroupBox *stateBox = nullptr; // "State Withholding": shown when the state asks for an entry
};
