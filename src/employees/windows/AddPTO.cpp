#include "employees/windows/AddPTO.h"

#include "employees/windows/CompanyFileWork.h"
#include "employees/windows/EmployeePopup.h"
#include "employees/windows/FormControls.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "widgets/Alerts.h"
#include "widgets/ChoiceButtons.h"
#include "widgets/EntryCheck.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

AddPTO::AddPTO(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_AddPTO"));
    buildForm();
    rdoPTO->setChecked(true);
    rdoUseTime->setChecked(true);
    auto *hours = new OnlyDoubleFormatter(this);
    hours->setMaximumFractionDigits(5);
    hours->setMinimumIntegerDigits(1);
    attachFormatter(numPTOHours, hours);
    eidList = fillEmployeePopup(cboEmployee);
    // Without an employee there is nothing to save the hours for (issue 15).
    const auto enableSave = [this](int index) { btnSave->setEnabled(index >= 0 && index < int(eidList.size())); };
    enableSave(cboEmployee->currentIndex());
    connect(cboEmployee, &QComboBox::currentIndexChanged, this, enableSave);
    dtFrom->setDateTime(Clock::now());
    QTimer::singleShot(0, this, [this] { setWindowTitle(QStringLiteral("Manage Paid Time Off and Paid Vacation")); });
}

void AddPTO::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    rdoPTO = named<QRadioButton>("rdoPTO", tr("Paid Time Off"), this);
    rdoVac = named<QRadioButton>("rdoVac", tr("Paid Vacation"), this);
    rdoUseTime = named<QRadioButton>("rdoUseTime", tr("Use Time"), this);
    rdoAddTime = named<QRadioButton>("rdoAddTime", tr("Manual Add Time"), this);
    ChoiceButtons::oneChoice(this, {rdoPTO, rdoVac});
    ChoiceButtons::oneChoice(this, {rdoUseTime, rdoAddTime});
    cboEmployee = named<QComboBox>("cboEmployee", this);
    numPTOHours = named<QLineEdit>("numPTOHours", this);
    dtFrom = named<QDateTimeEdit>("dtFrom", this);
    dtFrom->setDisplayFormat(QStringLiteral("MM/dd/yyyy h:mm AP"));
    dtFrom->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    dtFrom->setCalendarPopup(true);
    txtMemo = named<QLineEdit>("txtMemo", this);

    grid->addWidget(rdoPTO, 0, 0);
    grid->addWidget(rdoVac, 0, 1);
    grid->addWidget(rdoUseTime, 1, 0);
    grid->addWidget(rdoAddTime, 1, 1);
    grid->addWidget(helpButton(this, "btnHelp", tr("Use time help"), &AddPTO::help_Click), 1, 2);
    addRows(grid, 2,
            {{caption(tr("Employee"), this), cboEmployee},
             {caption(tr("Hours"), this), numPTOHours},
             {caption(tr("Date"), this), dtFrom},
             {caption(tr("Memo"), this), txtMemo}});
    layout->addLayout(grid);

    btnSave = OutletControls::button(this, QStringLiteral("btnSave"), tr("Save"), &AddPTO::save_Click);
    QPushButton *cancel
        = OutletControls::button(this, QStringLiteral("btnCancel"), tr("Cancel"), &AddPTO::cancel_Click);
    layout->addLayout(OutletControls::buttonRow({}, {cancel, btnSave}));
    // The help button is read on the row of the choice it explains.
    OutletControls::tabInLayoutOrder(*layout);
    keepReturnInFields(*this);
}

void AddPTO::help_Click()
{
    showAlert(QStringLiteral("Use Time Help"),
              QStringLiteral("Use Time will deduct the hours from accrual hours. Manual Add Time will add hours to "
                             "adjust the accrual hours."));
}

void AddPTO::save_Click()
{
    const QString hours = numPTOHours->text();
    if (hours.isEmpty()) {
        showAlert(QStringLiteral("Warning"), QStringLiteral("Paid hours can't be empty."));
        return;
    }
    // Not a number, not finite or negative (the direction gives the sign) is refused (issue 15).
    if (const std::optional<EntryProblem> problem = EntryCheck::firstProblem(
            {{numPTOHours->objectName(), hours}}, {{numPTOHours->objectName(), tr("Paid hours")}})) {
        showAlert(problem->message, problem->information);
        return;
    }
    const int index = cboEmployee->currentIndex();
    if (index < 0 || index >= int(eidList.size()))
        return;
    PtoJournal::Entry entry;
    entry.ssn = eidList[size_t(index)].ssn;
    entry.employeeName = cboEmployee->currentText();
    entry.leave = rdoVac->isChecked() ? PtoJournal::Leave::Vacation : PtoJournal::Leave::PaidTimeOff;
    entry.direction = rdoUseTime->isChecked() ? PtoJournal::Direction::Use : PtoJournal::Direction::Add;
    entry.hours = hours.toDouble();
    entry.date = dtFrom->dateTime();
    entry.memo = txtMemo->text();
    if (!withCompanyFile(tr("The hours are not saved"),
                         [&entry](const SQLiteDatabase &db) { PtoJournal::addEntry(db, entry); }))
        return;
    NotificationCenter::defaultCenter().post(Notifications::ptoListRefresh);
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The hours is saved!"));
    accept();
}

void AddPTO::cancel_Click()
{
    reject();
}
