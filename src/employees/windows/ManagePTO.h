// ManagePTO: the paid-time-off journal window: one employee's entries of a year with the hours and balances.
#pragma once

#include "employees/PtoJournal.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

// Lists every employee itself; each reload reads the journal of the employee
// and year chosen and recomputes the four hour figures.
class ManagePTO : public QDialog
{
    Q_OBJECT

public:
    explicit ManagePTO(QWidget *parent = nullptr);

public Q_SLOTS:
    void employeeChange();
    void yearChange();
    void updateList();
    void addEntry_Clicked();
    void delete_Clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void reloadTable();
    // Offers the years of the journal and the current one, keeping the year
    // chosen; the current year is chosen first.
    void fillYears();

    QComboBox *cboEmployee = nullptr;                // "First Last (SSN)"
    QComboBox *cboYear = nullptr;                    // every year with entries, and the current year
    QTableWidget *ptoList = nullptr;                 // the entries, six columns
    QLabel *lbPTOHours = nullptr;                    // paid-time-off hours of the year
    QLabel *lbPTOBalance = nullptr;                  // paid-time-off balance
    QLabel *lbVacHours = nullptr;                    // vacation hours of the year
    QLabel *lbVacBalance = nullptr;                  // vacation balance
    std::vector<PtoJournal::EmployeeChoice> eidList; // the employee of each pop-up item
};
