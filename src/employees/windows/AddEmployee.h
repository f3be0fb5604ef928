// AddEmployee: the six-page wizard in which one employee is added or changed.
#pragma once

#include "employees/EmployeeRow.h"

#include <QDialog>
#include <QHash>

class EmployeePage1;
class EmployeePage2;
class EmployeePage3;
class EmployeePage4;
class EmployeePage6;
class QPushButton;
class QStackedWidget;

// The opener sets eid before the run: 0 adds an employee, a positive EID
// modifies that employee. Nothing is written before Save; a failed save keeps
// the window open with everything entered.
class AddEmployee : public QDialog
{
    Q_OBJECT

public:
    explicit AddEmployee(QWidget *parent = nullptr);

    qint64 eid = 0; // the employee being modified; 0 in add mode

    // The pages, by the wizard's names.
    EmployeePage1 *p1 = nullptr;
    EmployeePage2 *p2 = nullptr;
    EmployeePage3 *p3 = nullptr;
    EmployeePage4 *p4 = nullptr;
    QWidget *p5 = nullptr;
    EmployeePage6 *p6 = nullptr;

    int currentIndex = 0;                     // the step shown, 0 to maxIndex
    static constexpr int maxIndex = 5;        // the last step
    QString stateAbbr = QStringLiteral("AL"); // the code of the withholding state page 3 shows

    void showCurrentPage();
    bool validatePage1();
    void loadEmployee();
    void page3Setup();

public Q_SLOTS:
    void forward();
    void backward();
    void save_Clicked();
    void close_clicked();

    // Closing the window in any way asks first whether to drop the entries.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void viewWillAppear();
    EmployeeRow::Values formValues() const;
    void showValue(const EmployeeRow::Field &field, const QString &text) const;
    bool refuseInvalidNumber();
    bool putStateCodes(EmployeeRow::Values &values);
    // Shows the page of a refused control and gives it the keyboard.
    void showPageOf(QWidget *control);

    QStackedWidget *customView = nullptr; // the six pages, one shown at a time
    QPushButton *backBtn = nullptr;       // Back
    QPushButton *forwardBtn = nullptr;    // Next
    QPushButton *btnSave = nullptr;       // Save, on the last step only
    QHash<QString, QWidget *> m_outlets;  // every stored control by outlet name
    bool m_appeared = false;              // viewWillAppear ran
};
