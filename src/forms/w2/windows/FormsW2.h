// FormsW2: the W-2 window: one employee's wage statement for the year, its corrections, the paper and copy, and printing.
#pragma once

#include "forms/w2/PrintSelectionW2.h"
#include "forms/w2/W2Figures.h"
#include "forms/w2/windows/PrintShiftControls.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SQLiteDatabase;

class FormsW2 : public QDialog
{
    Q_OBJECT

public:
    explicit FormsW2(QWidget *parent = nullptr);
    ~FormsW2() override;

public Q_SLOTS:
    void EmployeeSelectChanged();
    void pageChanged();
    void PrintForms();
    void help_Clicked();
    void printRanWithSender(bool lastPagePrinted);

private:
    void buildWindow();
    // A box's field under its outlet name, named `spoken` for screen readers.
    QLineEdit *addField(const QString &outlet, const QString &spoken);
    void viewDidLoad();
    void fillW2Boxes();
    void showPrintOptions();
    void enablePaperControls();
    void readPrintControls();
    W2Boxes windowBoxes() const;

    QComboBox *cboYear = nullptr;     // the tax year, "2023"
    QComboBox *cboEmployee = nullptr; // the employees, as SSNList
    QRadioButton *radioButton_Blank = nullptr;
    QRadioButton *radioButton_Preformatted = nullptr;
    QComboBox *cb_BCT = nullptr;          // the copy type
    PrintShiftControls m_shift{this};     // the shift on pre-printed forms
    QCheckBox *ck_SE = nullptr;           // box 13: statutory employee
    QCheckBox *ck_RP = nullptr;           // retirement plan
    QCheckBox *ck_TPSP = nullptr;         // third-party sick pay
    QLabel *lb_FurtherForms = nullptr;    // the states and box 12 codes that print on further forms
    QPushButton *btnPrint = nullptr;      // off without an employee paid in the year
    QHash<QString, QLineEdit *> m_fields; // every box field by outlet name

    std::vector<W2Employee> mdtReadDB;        // the employees, by first name
    QStringList SSNList;                      // their SSNs, in the list's order
    PrintSelectionW2 PrintOpsW2;              // the print options of the company
    int m_paychecks = 0;                      // the shown employee's paychecks in the year
    std::vector<W2StateLine> m_furtherStates; // the shown employee's states beyond the two lines
    std::vector<W2Box12Line> m_furtherCodes;  // and box 12 codes beyond 12a to 12d
    std::shared_ptr<const SQLiteDatabase> db; // the company that was current when it opened
};
