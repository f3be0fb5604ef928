#include "employees/windows/AddEmployee.h"

#include "employees/EmployeeDirectory.h"
#include "employees/StateDirectory.h"
#include "employees/WithholdingSetup.h"
#include "employees/windows/CompanyFileWork.h"
#include "employees/windows/EmployeePage1.h"
#include "employees/windows/EmployeePage2.h"
#include "employees/windows/EmployeePage3.h"
#include "employees/windows/EmployeePage4.h"
#include "employees/windows/EmployeePage6.h"
#include "employees/windows/FormControls.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "widgets/Alerts.h"
#include "widgets/EntryCheck.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using EmployeeRow::Kind;

QString outletText(const QWidget *control)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (const auto *box = qobject_cast<const QAbstractButton *>(control))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto *popup = qobject_cast<const QComboBox *>(control))
        return popup->currentIndex() < 0 ? QString() : popup->currentText();
    return {};
}

// Selects the item of that title; none when no item has it.
void selectTitle(QComboBox *popup, const QString &title)
{
    popup->setCurrentIndex(popup->findText(title));
}

} // namespace

AddEmployee::AddEmployee(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Wizard_addEmployee"));
    NotificationCenter::defaultCenter().observe(Notifications::employeeChangeState, this,
                                                [this](const QVariant &) { page3Setup(); });
    buildForm();
    for (const EmployeeRow::Field &field : EmployeeRow::fields) {
        const QString outlet = QLatin1String(field.outlet);
        m_outlets.insert(outlet, customView->findChild<QWidget *>(outlet));
    }
    page3Setup();
    QTimer::singleShot(0, this, [this] { setWindowTitle(QStringLiteral("Add/Modify Employee")); });
}

void AddEmployee::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    customView = named<QStackedWidget>("customView", this);
    p1 = new EmployeePage1(customView);
    p2 = new EmployeePage2(customView);
    p3 = new EmployeePage3(customView);
    p4 = new EmployeePage4(customView);
    p5 = named<QWidget>("Id_View_Page5", customView);
    auto *finish = new QVBoxLayout(p5);
    finish->addWidget(new QLabel(tr("Everything about the employee is entered. Click Save to store the employee, "
                                    "or Back to look over the pages again."),
                                 p5));
    finish->addStretch(1);
    p6 = new EmployeePage6(customView);
    // The steps: identity, pay, withholding, taxes collected, accruals, the last step.
    for (QWidget *page : std::initializer_list<QWidget *>{p1, p2, p3, p6, p4, p5})
        customView->addWidget(page);
    layout->addWidget(customView);

    backBtn = OutletControls::button(this, QStringLiteral("backBtn"), tr("Back"), &AddEmployee::backward);
    forwardBtn = OutletControls::button(this, QStringLiteral("forwardBtn"), tr("Next"), &AddEmployee::forward);
    btnSave = OutletControls::button(this, QStringLiteral("btnSave"), tr("Save"), &AddEmployee::save_Clicked);
    QPushButton *closeButton
        = OutletControls::button(this, QStringLiteral("btnClose"), tr("Close"), &AddEmployee::close_clicked);
    layout->addLayout(OutletControls::buttonRow({closeButton}, {backBtn, forwardBtn, btnSave}));
    keepReturnInFields(*this);
}

void AddEmployee::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    viewWillAppear();
}

void AddEmployee::viewWillAppear()
{
    showCurrentPage();
    if (eid > 0) {
        loadEmployee();
        return;
    }
    p3->rdo2020W4->setChecked(true);
    p3->checkChanged();
}

void AddEmployee::showCurrentPage()
{
    OutletControls::showWizardStep(*backBtn, *forwardBtn, *btnSave, currentIndex == 0, currentIndex == maxIndex);
    customView->setCurrentIndex(currentIndex);
}

void AddEmployee::forward()
{
    if (currentIndex == 0 && !validatePage1())
        return;
    if (currentIndex >= maxIndex)
        return;
    ++currentIndex;
    showCurrentPage();
}

void AddEmployee::backward()
{
    if (currentIndex <= 0)
        return;
    --currentIndex;
    showCurrentPage();
}

bool AddEmployee::validatePage1()
{
    // Blanks alone are no entry (issue 15).
    if (const std::optional<QString> missing = EmployeeRow::missingRequiredField(formValues())) {
        showPageOf(m_outlets.value(*missing));
        showAlert(QStringLiteral("Warning"),
                  QStringLiteral("First Name, Last Name, SSN, Address, City or Zip Code can't be empty."));
        return false;
    }
    if (eid > 0)
        return true;
    const QString ssn = p1->txtSSN->text().trimmed();
    bool exists = false;
    if (!withCompanyFile(tr("The employees could not be read"),
                         [&](const SQLiteDatabase &db) { exists = EmployeeDirectory::ssnExists(db, ssn); }))
        return false;
    if (exists) {
        showPageOf(p1->txtSSN);
        showAlert(QStringLiteral("Warning"), QStringLiteral("SSN exists in database."));
    }
    return !exists;
}

void AddEmployee::page3Setup()
{
    const QString withholdingState = outletText(p1->cboWHState);
    if (withholdingState.isEmpty())
        return;
    // Without the state's row page 3 stays as it was.
    withStateDirectory([this, &withholdingState](const StateDirectory &directory) {
        const std::optional<DataTable::Row> row = directory.stateRow(withholdingState);
        const std::optional<WithholdingSetup> setup = row ? WithholdingSetup::forState(*row, directory) : std::nullopt;
        if (!setup)
            return;
        stateAbbr = setup->stateCode;
        p3->showWithholdingSetup(*setup);
    });
}

EmployeeRow::Values AddEmployee::formValues() const
{
    EmployeeRow::Values values;
    for (auto outlet = m_outlets.constBegin(); outlet != m_outlets.constEnd(); ++outlet)
        values.insert(outlet.key(), outletText(outlet.value()));
    return values;
}

void AddEmployee::showValue(const EmployeeRow::Field &field, const QString &text) const
{
    QWidget *control = m_outlets.value(QLatin1String(field.outlet));
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setText(text);
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(text.toInt() != 0);
    else if (auto *popup = qobject_cast<QComboBox *>(control))
        selectTitle(popup, text);
}

void AddEmployee::loadEmployee()
{
    std::optional<EmployeeRow::Values> values;
    if (!withCompanyFile(tr("The employee could not be read"),
                         [this, &values](const SQLiteDatabase &db) { values = EmployeeRow::load(db, eid); })
        || !values)
        return;
    p1->txtSSN->setEnabled(false);

    // The states first, so that page 3 offers the withholding state's statuses and counties.
    // A code without a name is shown as no state, so that a save cannot replace it by another.
    for (QComboBox *popup : {p1->cboState, p1->cboWHState}) {
        popup->setCurrentIndex(-1);
        withStateDirectory([&](const StateDirectory &directory) {
            selectTitle(popup, directory.nameOfCode(values->value(popup->objectName())).value_or(QString()));
        });
    }
    page3Setup();

    for (const EmployeeRow::Field &field : EmployeeRow::fields) {
        if (field.kind == Kind::State)
            continue;
        QString text = values->value(QLatin1String(field.outlet));
        if (field.column == T103::Step2c && text.isEmpty())
            text = QStringLiteral("0");
        if (field.column == T103::pre2019w4) {
            // A record from before the 2020 form has no value: it keeps the old form.
            (text.isEmpty() || text == QLatin1String("1") ? p3->rdo2019W4 : p3->rdo2020W4)->setChecked(true);
            continue;
        }
        showValue(field, text);
    }
    p2->enableSalaryFields();
    p3->checkChanged();
}

void AddEmployee::showPageOf(QWidget *control)
{
    for (int step = 0; step < customView->count(); ++step) {
        if (customView->widget(step)->isAncestorOf(control)) {
            currentIndex = step;
            showCurrentPage();
            break;
        }
    }
    // The keyboard goes where the correction is typed, and comes back there from the alert.
    control->setFocus(Qt::OtherFocusReason);
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->selectAll();
}

bool AddEmployee::refuseInvalidNumber()
{
    const std::vector<EntryCheck::Field> numbers = EmployeeRow::numberFields();
    for (const EntryCheck::Field &number : numbers)
        markInvalidField(m_outlets.value(number.outlet), false);
    const std::optional<EntryProblem> problem = EntryCheck::firstProblem(formValues(), numbers);
    if (!problem)
        return false;
    QWidget *field = m_outlets.value(problem->outlet);
    markInvalidField(field, true);
    showPageOf(field);
    showAlert(problem->message, problem->information);
    return true;
}

// Turns the two state names into their codes; false, with page 1 shown, when either has none.
bool AddEmployee::putStateCodes(EmployeeRow::Values &values)
{
    for (QComboBox *popup : {p1->cboState, p1->cboWHState}) {
        std::optional<QString> code;
        withStateDirectory([&](const StateDirectory &directory) { code = directory.codeOfName(outletText(popup)); });
        if (!code) {
            showPageOf(popup);
            showAlert(QStringLiteral("State Missing"),
                      QStringLiteral("Please choose the employee's state and withholding state on the first page."));
            return false;
        }
        values.insert(popup->objectName(), *code);
    }
    return true;
}

void AddEmployee::save_Clicked()
{
    if (refuseInvalidNumber())
        return;
    EmployeeRow::Values values = formValues();
    if (!putStateCodes(values))
        return;
    // A failed save keeps the wizard open with every entry (issue 15).
    auto result = EmployeeRow::SaveResult::NoRow;
    if (!withCompanyFile(tr("The employee is not saved"),
                         [&](const SQLiteDatabase &db) { result = EmployeeRow::save(db, eid, values); }))
        return;
    if (result == EmployeeRow::SaveResult::NoRow) {
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The employee is not saved: the company file no longer holds this employee. "
                                 "Close the wizard and open the employee list again."));
        return;
    }
    NotificationCenter::defaultCenter().post(Notifications::employeeListRefresh);
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The employee is saved!"));
    accept();
}

void AddEmployee::close_clicked()
{
    reject();
}

void AddEmployee::reject()
{
    if (!confirmAlert(QStringLiteral("Are you sure you want to close without saving?"),
                      QStringLiteral("Clicking \"Don't Save\" will cause the currently inputted data to be lost."),
                      QStringLiteral("Cancel"), QStringLiteral("Don't Save")))
        return;
    QDialog::reject();
}
