/*
 * Builds the wizard page for an employee's name, SSN, contact data and two states, with its
 * widgets open to the code that fills and reads them. The constructor lays out the fields first,
 * then fills both state pop-ups from one list of names. A user's choice in either pop-up goes
 * through cboState_Changed to the notification center, so the page needs no pointer to the wizard.
 */
#include "employees/windows/EmployeePage1.h"

#include "employees/StateDirectory.h"
#include "employees/windows/FormControls.h"
#include "employees/windows/SSNFormatter.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

// buildForm has to run first: fillStates, the terminated box and the SSN formatter all use widgets
// that it creates, and those pointers are null until then.
EmployeePage1::EmployeePage1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Page1"));
    buildForm();
    fillStates();
    chkEmpTerminated->setChecked(false);
    SSNFormatter::attach(txtSSN);
}

void EmployeePage1::buildForm()
{
    auto *grid = new QGridLayout(this);
    txtFName = named<QLineEdit>("txtFName", this);
    txtMInit = named<QLineEdit>("txtMInit", this);
    txtLName = named<QLineEdit>("txtLName", this);
    txtSSN = named<QLineEdit>("txtSSN", this);
    txtPhone = named<QLineEdit>("txtPhone", this);
    txtAddress1 = named<QLineEdit>("txtAddress1", this);
    txtAddress2 = named<QLineEdit>("txtAddress2", this);
    txtCity = named<QLineEdit>("txtCity", this);
    cboState = named<QComboBox>("cboState", this);
    txtZipCode = named<QLineEdit>("txtZipCode", this);
    cboWHState = named<QComboBox>("cboWHState", this);
    chkEmpTerminated = named<QCheckBox>("chkEmpTerminated", tr("Employee Terminated"), this);

    // The pairs start at row 0, and the result is used as the first row below them, where the
    // terminated box goes.
    const int row = addRows(grid, 0,
                            {{caption(tr("First Name"), this), txtFName},
                             {caption(tr("Middle Initial"), this), txtMInit},
                             {caption(tr("Last Name"), this), txtLName},
                             {caption(tr("SSN"), this), txtSSN},
                             {caption(tr("Phone"), this), txtPhone},
                             {caption(tr("Address"), this), txtAddress1},
                             {caption(tr("Address 2"), this), txtAddress2},
                             {caption(tr("City"), this), txtCity},
                             {caption(tr("State"), this), cboState},
                             {caption(tr("Zip Code"), this), txtZipCode},
                             {caption(tr("Withholding State"), this), cboWHState}});
    // Row 3 is the SSN's place in the list above, counted from zero; a row inserted before it must
    // move this button too.
    grid->addWidget(helpButton(this, "btnSSNHelp", tr("SSN help"), &EmployeePage1::ssnhelp_clicked), 3, 2);
    grid->addWidget(chkEmpTerminated, row, 1);
    grid->setRowStretch(row + 1, 1);
    // The help button comes after the SSN it helps with.
    OutletControls::tabInLayoutOrder(*grid);

    // A choice in either pop-up, even of the same state again, asks the wizard to set page 3 up.
    for (QComboBox *states : {cboState, cboWHState})
        connect(states, &QComboBox::activated, this, &EmployeePage1::cboState_Changed);
}

void EmployeePage1::fillStates()
{
    cboState->clear();
    cboWHState->clear();
    // Without the tax tables the lists stay empty; the wizard refuses a save without states.
    withStateDirectory([this](const StateDirectory &directory) {
        // One list fills both pop-ups, so the same index means the same state in each. Filling
        // them does not emit activated, so nothing is posted while the page is being made.
        const QStringList names = directory.stateNames();
        cboState->addItems(names);
        cboWHState->addItems(names);
    });
}

void EmployeePage1::cboState_Changed()
{
    // Just the name is posted, not which pop-up changed or what it holds; a receiver has to read
    // the states from the page.
    NotificationCenter::defaultCenter().post(Notifications::employeeChangeState);
}

void EmployeePage1::ssnhelp_clicked()
{
    // The empty string becomes a blank line before the numbered steps once the lines are joined.
    const QStringList lines{
        QStringLiteral("Brindleway does not allow customers to edit SSN. All data inside database is linked by SSN "
                       "and the change of SSN may cause tax calculation errors."),
        QStringLiteral("If you entered the wrong SSN, please "),
        QString(),
        QStringLiteral(
            "1)  Backup the data first, by clicking Brindleway top menu 'Company' then 'Backup current company'"),
        QStringLiteral(
            "2)  Delete employee from employee list (All checks associated with this SSN will be deteted also)"),
        QStringLiteral("3)  Add this employee with the correct SSN again"),
        QStringLiteral("4)  Add the paychecks"),
    };
    showAlert(QStringLiteral("SSN Help"), lines.join(QStringLiteral("\r\n")));
}
