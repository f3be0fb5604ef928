// AddPTO: the window that records one entry of the paid-time-off and vacation journal.
#pragma once

#include "employees/PtoJournal.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Lists every employee itself, the first one chosen; Save is enabled only while
// an employee is chosen, and a saved entry closes the window.
class AddPTO : public QDialog
{
    Q_OBJECT

public:
    explicit AddPTO(QWidget *parent = nullptr);

public Q_SLOTS:
    void help_Click();
    void save_Click();
    void cancel_Click();

private:
    void buildForm();

    QRadioButton *rdoPTO = nullptr;     // paid time off (at start)
    QRadioButton *rdoVac = nullptr;     // paid vacation
    QRadioButton *rdoUseTime = nullptr; // the hours are deducted (at start)
    QRadioButton *rdoAddTime = nullptr; // the hours are added by hand
    QComboBox *cboEmployee = nullptr;   // "First Last (SSN)"
    QLineEdit *numPTOHours = nullptr;   // the hours
    QDateTimeEdit *dtFrom = nullptr;    // the entry's date and time
    QLineEdit *txtMemo = nullptr;       // the memo
    QPushButton *btnSave = nullptr;
    std::vector<PtoJournal::EmployeeChoice> eidList; // the employee of each pop-up item
};
