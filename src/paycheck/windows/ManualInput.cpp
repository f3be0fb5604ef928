/*
 * Lets the user type an employee's year-to-date totals, for a new record or an existing one. The
 * name, SSN and blnAdd must be set before the window first appears, because that is when the
 * record is staged if new, loaded as a row, and used to lay out and fill the form. From then on
 * the form's texts are the working data: totals are computed from them, checked and passed to
 * ManualYearToDate for saving. The loaded row is not updated by a save and afterwards serves only
 * as proof that a record was loaded.
 */
#include "paycheck/windows/ManualInput.h"

#include "paycheck/ManualYearToDate.h"
#include "paycheck/PaycheckDisplay.h"
#include "paycheck/PaycheckFields.h"
#include "paycheck/StagingTables.h"
#include "paycheck/windows/EntryRefusal.h"
#include "paycheck/windows/EntryWindow.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/DatePattern.h"
#include "platform/NumberText.h"
#include "store/CompanyColumns.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/ReadOnlyField.h"
#include "widgets/ScrollingContent.h"
#include "widgets/UnsavedEdits.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using PaycheckFields::outletName;

// The controls of each optional line that this window has: caption and amount,
// with the rate and hours of the hourly lines and the input of the deductions.
std::vector<int> manualPositions(int line)
{
    // The numbers index a row of optionalRows and are also the grid columns. The salary line skips
    // 2, so its last control still stands in column 3 like that of the other lines.
    if (line == PaycheckFields::SalaryLine)
        return {0, 1, 3};
    if (line < PaycheckFields::FirstPayItemLine)
        return {0, 1, 2, 3};
    // This range test relies on the one before it: a line below FirstDeductionLine is a pay item
    // only because the lines below FirstPayItemLine have already returned.
    if (line < PaycheckFields::FirstDeductionLine)
        return {0, 3};
    return {0, 1, 3};
}

// Names for messages about fields that the paycheck form does not have.
const QHash<QString, QString> &extraCaptions()
{
    static const QHash<QString, QString> captions{
        {QStringLiteral("txtPaySalary"), QStringLiteral("Salary Pay")},
        {QStringLiteral("txtPayRegular"), QStringLiteral("Regular Pay")},
        {QStringLiteral("txtPayOT"), QStringLiteral("Overtime Pay")},
        {QStringLiteral("txtPayVacation"), QStringLiteral("Vacation Pay")},
        {QStringLiteral("txtPaySick"), QStringLiteral("Sick Pay")},
        {QStringLiteral("txtGrossTaxableIncome"), QStringLiteral("Federal Taxable Wages")},
        {QStringLiteral("txtGrossFICATaxableIncome"), QStringLiteral("Medicare Taxable Wages")},
        {QStringLiteral("txtGrossSSTaxableIncome"), QStringLiteral("Social Security Taxable Wages")},
    };
    return captions;
}

// Finds the name a refusal message uses for a field. The paycheck form's own captions are tried
// first, and an outlet that no rule knows is returned unchanged, so the message still names
// something.
QString captionOf(const QString &outlet)
{
    for (const PaycheckFields::EntryField &field : PaycheckFields::entries) {
        if (outlet == QLatin1String(field.outlet))
            return QLatin1String(field.caption);
    }
    // The character at index 5 is the one right after "txtUD": "txtUD3Val" gives "Deduction 3
    // Amount".
    if (outlet.startsWith(QLatin1String("txtUD")) && outlet.endsWith(QLatin1String("Val")))
        return QStringLiteral("Deduction %1 Amount").arg(outlet.mid(5, 1));
    return extraCaptions().value(outlet, outlet);
}

// Date columns are recognised by their outlet's prefix. They belong to pickers, so the text fill
// and the number check both leave them out.
bool isDate(const char *outlet)
{
    return QLatin1String(outlet).startsWith(QLatin1String("dtp"));
}

// The rates and the deduction inputs are settings of one paycheck; every other
// figure of this window is a total of the year (or the annual salary).
EntryCheck::Holds holdsOf(const QString &outlet)
{
    static const QStringList onePaycheck{QStringLiteral("txtPayHourly"), QStringLiteral("txtOTMultiplier"),
                                         QStringLiteral("txtPayHourlySick"), QStringLiteral("txtPayHourlyVacation")};
    // Both ends of the name count: "txtUD1Input" is a setting of one paycheck, while "txtUD1Val"
    // is a figure of the year. Marking at the end of editing and checking at save both use this
    // result, so they judge a field alike.
    const bool setting = onePaycheck.contains(outlet)
        || (outlet.startsWith(QLatin1String("txtUD")) && outlet.endsWith(QLatin1String("Input")));
    return setting ? EntryCheck::Holds::OnePaycheck : EntryCheck::Holds::Year;
}

} // namespace

ManualInput::ManualInput(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_Manual"));
    setWindowTitle(QStringLiteral("Manually add YTD"));
    buildForm();
    m_edits = new UnsavedEdits(this);
    // One reading of the clock serves all three pickers, so they start at the same moment.
    const QDateTime now = Clock::now();
    dtpStartDate->setDateTime(now);
    dtpEndDate->setDateTime(now);
    dtpPayrollDate->setDateTime(now);
}

// Defined here because destroying the pointer m_record needs the complete type ManualYearToDate.
ManualInput::~ManualInput() = default;

// Builds the controls and registers the fields in m_outlets, through which they are later filled,
// read and marked. Registration and the read-only settings must come before the formatter loop,
// which looks at both.
void ManualInput::buildForm()
{
    // The figures scroll on a small screen; the buttons stay in view.
    auto *figures = new QWidget;
    auto *body = new QVBoxLayout(figures);
    body->setContentsMargins(0, 0, 0, 0);

    auto *head = new QGridLayout;
    lbEmployeeName = new QLabel(this);
    lbEmployeeName->setObjectName(QStringLiteral("lbEmployeeName"));
    head->addWidget(lbEmployeeName, 0, 0, 1, 2);
    head->addWidget(new QLabel(tr("SSN"), this), 0, 2);
    txtSSN = m_outlets.addField(this, QStringLiteral("txtSSN"), tr("SSN"));
    makeReadOnlyField(txtSSN);
    head->addWidget(txtSSN, 0, 3);
    auto makePicker = [this](const char *pickerName, const QString &accessibleName) {
        QDateTimeEdit *picker = m_outlets.addDatePicker(this, outletName(pickerName), accessibleName);
        picker->setCalendarPopup(true);
        return picker;
    };
    dtpStartDate = makePicker("dtpStartDate", tr("Period Start"));
    dtpEndDate = makePicker("dtpEndDate", tr("Period End"));
    dtpPayrollDate = makePicker("dtpPayrollDate", tr("Pay Date"));
    head->addWidget(new QLabel(tr("Period Start"), this), 1, 0);
    head->addWidget(dtpStartDate, 1, 1);
    head->addWidget(new QLabel(tr("Period End"), this), 1, 2);
    head->addWidget(dtpEndDate, 1, 3);
    head->addWidget(new QLabel(tr("Pay Date"), this), 1, 4);
    head->addWidget(dtpPayrollDate, 1, 5);
    body->addLayout(head);

    // The optional lines: earnings, pay items, deductions.
    auto *linesBox = new QGroupBox(tr("Earnings and Deductions"), this);
    auto *lines = new QGridLayout(linesBox);
    for (int line = 0; line < int(PaycheckFields::optionalRows.size()); ++line) {
        for (const int position : manualPositions(line)) {
            const char *outlet = PaycheckFields::optionalRows[size_t(line)][size_t(position)];
            const QString outletText = outletName(outlet);
            QWidget *widget = nullptr;
            // The outlet's prefix decides the control: "txt" makes an entry field, anything else a
            // label. Only the salary label has its caption set here; the pay item names come from
            // the record in fillForm.
            if (outletText.startsWith(QLatin1String("txt"))) {
                widget = m_outlets.addField(linesBox, outletText, PaycheckOutlets::lineFieldName(line, position));
            } else {
                const QString caption = line == PaycheckFields::SalaryLine ? tr("Salary") : QString();
                widget = m_outlets.add(new QLabel(caption, linesBox), outletText);
            }
            lines->addWidget(widget, line, position);
        }
    }
    body->addWidget(linesBox);

    auto *taxesBox = new QGroupBox(tr("Taxes and Wages"), this);
    auto *taxes = new QGridLayout(taxesBox);
    const std::pair<const char *, QString> taxFields[] = {
        {"txtIncomeTax", tr("Federal Income Tax")},
        {"txtSSTax", tr("Social Security")},
        {"txtMedicareTax", tr("Medicare")},
        {"txtStateIncomeTax", tr("State Income Tax")},
        {"txtLocalTax", tr("Local Tax")},
        {"txtEmployerSocialSecurity", tr("Employer Social Security")},
        {"txtEmployerMedicare", tr("Employer Medicare")},
        {"txtEmployerFedUnemployment", tr("Federal Unemployment")},
        {"txtEmployerStateUnemployment", tr("State Unemployment")},
        {"txtGrossTaxableIncome", tr("Federal Taxable Wages")},
        {"txtGrossFICATaxableIncome", tr("Medicare Taxable Wages")},
        {"txtGrossSSTaxableIncome", tr("Social Security Taxable Wages")},
        {"txtGrossIncome", tr("Gross Pay")},
        {"txtNetIncome", tr("Net Pay")},
    };
    // Counts fields, not grid rows, since each grid row holds two label and field pairs. Field 5
    // goes to grid row 2, with its label in column 2 and its entry in column 3.
    int row = 0;
    for (const auto &[outlet, text] : taxFields) {
        taxes->addWidget(new QLabel(text, taxesBox), row / 2, (row % 2) * 2);
        taxes->addWidget(m_outlets.addField(taxesBox, outletName(outlet), text), row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    txtGrossIncome = qobject_cast<QLineEdit *>(m_outlets.value(QStringLiteral("txtGrossIncome")));
    txtNetIncome = qobject_cast<QLineEdit *>(m_outlets.value(QStringLiteral("txtNetIncome")));
    // Gross and net are computed, never typed. Making them read-only before the loop below keeps
    // the formatter and the entry marking off them.
    makeReadOnlyField(txtGrossIncome);
    makeReadOnlyField(txtNetIncome);

    // Every typed field takes numbers only, shown in the formatter's form when editing ends.
    auto *numbers = new OnlyDoubleFormatter(this);
    numbers->setMaximumFractionDigits(4);
    numbers->setMinimumIntegerDigits(1);
    for (QWidget *widget : m_outlets.all()) {
        auto *field = qobject_cast<QLineEdit *>(widget);
        if (field && !field->isReadOnly()) {
            // Qt runs slots in the order they were connected, so the formatter has to be attached
            // before the check for the check to judge the text the formatter leaves.
            attachFormatter(field, numbers);
            markRefusedEntryAtOnce(field, holdsOf(field->objectName()));
        }
    }
    body->addWidget(taxesBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new ScrollingContent(figures, this), 1);

    QPushButton *total = EntryWindow::button(this, QStringLiteral("btnTotal"), tr("Total"), &ManualInput::Total);
    btnSave = EntryWindow::button(this, QStringLiteral("btnSave"), tr("Save"), &ManualInput::save);
    // Save stays off until fillForm has put a record into the form, so a failed load leaves
    // nothing to save.
    btnSave->setEnabled(false);
    // QDialog answers the closing of a visible dialog by calling reject(), so this button asks
    // about unsaved entries just as Escape does.
    QPushButton *closeButton = EntryWindow::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::close);
    layout->addLayout(OutletControls::buttonRow({}, {total, btnSave, closeButton}));
}

// A window can be shown more than once, for example after being hidden. m_appeared limits loading
// to the first time, since a second load would overwrite what the user has typed.
void ManualInput::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    viewWillAppear();
    // Watching begins after the load, so the values read from the record are the starting point
    // and not entries of the user.
    m_edits->watch();
}

// The one gate for closing by the user: when confirmClose() returns false, the dialog stays open
// with its entries.
void ManualInput::reject()
{
    if (m_edits->confirmClose())
        QDialog::reject();
}

void ManualInput::viewWillAppear()
{
    lbEmployeeName->setText(name);
    txtSSN->setText(SSN);
    // Without a company file m_record stays null, and save() tests for that. The connection is
    // kept in a member, so it outlives this function along with the record built on it.
    db = companyFileOrClose(this);
    if (!db)
        return;
    m_record = std::make_unique<ManualYearToDate>(*db, SSN, blnAdd);
    try {
        // Writability is tested before anything is staged, so a file that cannot be written is
        // reported on opening and not after the user has typed a year of figures.
        StagingTables::ensureWritable(*db);
        // Staging runs only when adding, because && stops at a false blnAdd. An existing record
        // goes straight to loading.
        if (blnAdd && !StagingTables::stageManualRow(*db, SSN)) {
            EntryWindow::closeForNoActiveEmployee(this);
            return;
        }
        loadManualRow();
    } catch (const SQLiteError &error) {
        EntryWindow::closeForUnusableCompanyFile(this, error, QStringLiteral("The year-to-date record"));
    }
}

void ManualInput::loadManualRow()
{
    mdtReadDB = m_record->load();
    // Returning here keeps array.front() from being taken on an empty table, both below and in
    // layoutRows() and fillForm().
    if (mdtReadDB->rowCount() == 0) {
        closeWithAlert(this, QStringLiteral("No Record"),
                       QStringLiteral("There is no year-to-date record of this employee to show."));
        return;
    }
    const DataTable::Row &row = mdtReadDB->array.front();
    if (!blnAdd) {
        const std::pair<QDateTimeEdit *, int> dates[] = {{dtpPayrollDate, PaycheckRow::DateSubmitted},
                                                         {dtpStartDate, PaycheckRow::DateStartPeriod},
                                                         {dtpEndDate, PaycheckRow::DateEndPeriod}};
        for (const auto &[picker, column] : dates) {
            const QDateTime stored = DatePattern::parseStored(row[column].text());
            // A stored date that does not parse leaves its picker at the time set in the
            // constructor, as happens to all three when a record is added.
            if (stored.isValid())
                picker->setDateTime(stored);
        }
    }
    lbEmployeeName->setText(row[PaycheckRow::FName].text() + QLatin1Char(' ') + row[PaycheckRow::MInit].text()
                            + QLatin1Char(' ') + row[PaycheckRow::LName].text());
    layoutRows();
    fillForm();
}

// Needs a loaded row, because it takes the first one without testing; loadManualRow() calls it
// only after its own row count test.
void ManualInput::layoutRows()
{
    m_outlets.showRowLayout(PaycheckDisplay::rowLayout(mdtReadDB->array.front()));
}

void ManualInput::fillForm()
{
    btnSave->setEnabled(true);
    DataTable::Row row = mdtReadDB->array.front();
    // The copy is brought to Count cells, so each PaycheckRow column can be indexed even if the
    // loaded row is shorter. The row in mdtReadDB keeps its length.
    row.resize(PaycheckRow::Count);
    for (const ManualYearToDate::Field &field : ManualYearToDate::savedColumns) {
        if (!isDate(field.outlet))
            m_outlets.setText(outletName(field.outlet), row[field.column].text());
    }
    // The two lists are paired by position: lbUDPay1Desc at index 0 takes the first column of
    // PayItemCaptions, so their order must agree.
    const std::array<const char *, 5> payItemNames{"lbUDPay1Desc", "lbUDPay2Desc", "lbUDPay3Desc", "lbUDPay4Desc",
                                                   "lbUDPay5Desc"};
    for (size_t i = 0; i < payItemNames.size(); ++i)
        m_outlets.setText(outletName(payItemNames[i]), row[PaycheckRow::PayItemCaptions[i]].text());
}

// Collects the form as texts keyed by outlet name, the shape that totals, check and save all take.
// insert() replaces an existing text of the same name, so the dates end up in the stored format
// that loadManualRow() can parse again.
QHash<QString, QString> ManualInput::formTexts() const
{
    QHash<QString, QString> texts = m_outlets.fieldTexts();
    for (QDateTimeEdit *picker : {dtpStartDate, dtpEndDate, dtpPayrollDate})
        texts.insert(picker->objectName(), DatePattern::formatStored(picker->dateTime()));
    return texts;
}

// Computes from the texts on screen, not from the loaded row, and writes back only gross and net.
// These two fields have no formatter, so the numbers are turned into text here.
void ManualInput::calculateTotals()
{
    const ManualYearToDate::Totals totals = ManualYearToDate::totals(formTexts());
    txtGrossIncome->setText(NumberText::shortest(totals.gross));
    txtNetIncome->setText(NumberText::shortest(totals.net));
}

// Refreshes gross and net without checking or storing anything. Save does the same calculation
// itself, so pressing Total first is not required.
void ManualInput::Total()
{
    calculateTotals();
}

void ManualInput::save()
{
    if (!m_record || !mdtReadDB || mdtReadDB->rowCount() == 0)
        return;
    // Has to run before the texts are collected; otherwise the record would be saved with the
    // gross and net of an earlier state of the form.
    calculateTotals();

    const QHash<QString, QString> texts = formTexts();
    std::vector<EntryCheck::Field> checked;
    for (const ManualYearToDate::Field &field : ManualYearToDate::savedColumns) {
        const QString outlet = outletName(field.outlet);
        // Left out are the dates, which come from pickers, and gross and net, which the user
        // cannot type or correct.
        if (!isDate(field.outlet) && outlet != QLatin1String("txtGrossIncome")
            && outlet != QLatin1String("txtNetIncome"))
            checked.push_back({outlet, captionOf(outlet), holdsOf(outlet)});
    }
    if (refuseInvalidEntry(m_outlets.all(), texts, checked))
        return;

    try {
        // Saves the same texts that were just checked, not a second reading of the form.
        m_record->save(texts);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The manual payroll data is not saved: %1. The form keeps what you entered.")
                      .arg(error.message()));
        return;
    } catch (const ManualYearToDate::NoManualRow &) {
        // Trying again cannot help when the row is gone, so this message sends the user back to
        // adding the record, unlike the database failure above.
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The manual payroll data is not saved: the employee's year-to-date record "
                                 "no longer exists. Close this window and add it again."));
        return;
    }
    // Reached only when the save did not throw. After a failure the edits still count as unsaved,
    // so closing the window continues to ask about them.
    m_edits->markSaved();
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The manual payroll data is saved."));
}
