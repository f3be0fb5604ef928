// EmployeePage2: page 2 of the employee wizard: pay basis and rates, the W-2 box 13 flags, the deductions.
#pragma once

#include <QWidget>

#include <array>

class OnlyDoubleFormatter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct PayPageSetup;

// Which rate and deduction rows show, and their captions, follow the company's
// wage kinds and deductions as they were when the page was made.
class EmployeePage2 : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeePage2(QWidget *parent = nullptr);

    // One deduction row: caption, dollar mark, amount, percent mark.
    struct DeductionRow {
        QLabel *caption = nullptr;
        QLabel *dollar = nullptr;
        QLineEdit *amount = nullptr;
        QLabel *percent = nullptr;
    };

    QCheckBox *chkSalary = nullptr;         // salaried; off: paid by the hour
    QLabel *lbYearlySalary = nullptr;       // caption of the yearly salary
    QLineEdit *txtSalaryAnnual = nullptr;   // yearly salary
    QPushButton *btnHelpSalary = nullptr;   // help on the yearly salary
    QLineEdit *txtPayHourly = nullptr;      // hourly pay rate
    QLabel *lbOT = nullptr;                 // caption of the overtime rate
    QLineEdit *txtOvertime = nullptr;       // overtime pay rate
    QLabel *lbSick = nullptr;               // caption of the sick pay rate
    QLineEdit *txtSick = nullptr;           // sick pay rate
    QLabel *lbVacation = nullptr;           // caption of the vacation pay rate
    QLineEdit *txtVacation = nullptr;       // vacation pay rate
    QCheckBox *ckStatutory = nullptr;       // W-2 box 13: statutory employee
    QCheckBox *ckRetirement = nullptr;      // W-2 box 13: retirement plan
    QCheckBox *ckThirdPart = nullptr;       // W-2 box 13: third-party sick pay
    std::array<DeductionRow, 7> deductions; // deductions 1 to 7 (tHI ... tCD3)

    // The yearly salary, its caption and its help button are enabled exactly when the employee is salaried.
    void enableSalaryFields();

public Q_SLOTS:
    void ckSalary_Clicked();
    void h1_Clicked();
    void h2_Clicked();
    void h3_Clicked();

private:
    void buildForm();
    void applySetup(const PayPageSetup &setup);
    std::array<QLineEdit *, 12> numericFields() const;
};
