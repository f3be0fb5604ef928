// ManualInput: the window in which an employee's earlier pay and taxes of the year are entered by hand.
#pragma once

#include "paycheck/windows/PaycheckOutlets.h"
#include "store/DataTable.h"

#include <QDialog>
#include <QHash>

#include <memory>
#include <optional>

class ManualYearToDate;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class SQLiteDatabase;
class UnsavedEdits;

// The opener sets SSN (and, for a new entry, name and blnAdd = true) after
// instantiating the scene and before running it; the window reads them when
// it is first shown. Every outlet's objectName is its outlet name.
class ManualInput : public QDialog
{
    Q_OBJECT
    // Openers of other subsystems set the three through setProperty.
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString SSN MEMBER SSN)
    Q_PROPERTY(bool blnAdd MEMBER blnAdd)

public:
    explicit ManualInput(QWidget *parent = nullptr);
    ~ManualInput() override;

    QString name;        // the employee's name as handed over (add mode)
    QString SSN;         // the employee whose manual row is shown
    bool blnAdd = false; // the employee has no manual row yet

public Q_SLOTS:
    void save();
    void Total();
    // Escape and the title-bar close: unsaved entries are lost only when the user agrees.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void viewWillAppear();
    void loadManualRow();
    void fillForm();
    void layoutRows();
    void calculateTotals();
    QHash<QString, QString> formTexts() const;

    PaycheckOutlets m_outlets{PaycheckOutlets::FieldView::CursorAtEnd}; // every outlet by name
    QLabel *lbEmployeeName = nullptr;                                   // the employee's name
    QLineEdit *txtSSN = nullptr;                                        // the SSN handed over
    QDateTimeEdit *dtpStartDate = nullptr;                              // first day of the period covered
    QDateTimeEdit *dtpEndDate = nullptr;                                // last day of the period
    QDateTimeEdit *dtpPayrollDate = nullptr;                            // pay date
    QLineEdit *txtGrossIncome = nullptr;                                // gross pay, set by Total
    QLineEdit *txtNetIncome = nullptr;                                  // net pay, set by Total
    QPushButton *btnSave = nullptr;                                     // save

    bool m_appeared = false;                    // viewWillAppear ran
    UnsavedEdits *m_edits = nullptr;            // entries typed since the last save
    std::optional<DataTable> mdtReadDB;         // row 0 is the row shown
    std::unique_ptr<ManualYearToDate> m_record; // the manual row's load and save
    std::shared_ptr<const SQLiteDatabase> db;   // the company that was current when it appeared
};
