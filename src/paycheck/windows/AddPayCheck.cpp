#include "paycheck/windows/AddPayCheck.h"

#include "paycheck/PayPeriodDates.h"
#include "paycheck/PaycheckCalculation.h"
#include "paycheck/PaycheckDisplay.h"
#include "paycheck/PaycheckFields.h"
#include "paycheck/PaycheckForm.h"
#include "paycheck/PaycheckQueries.h"
#include "paycheck/StagingTables.h"
#include "paycheck/windows/EntryRefusal.h"
#include "paycheck/windows/EntryWindow.h"
#include "paycheck/windows/PaycheckSaveDialogs.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/LinkLabel.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/ReadOnlyField.h"
#include "widgets/UnsavedEdits.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using PaycheckFields::outletName;

// What the window prepares at opening, as the message names it when it cannot.
const QString paychecksPrepared = QStringLiteral("The paychecks");

// The annual salary is a figure of the year; every other entry is of this paycheck.
EntryCheck::Holds holdsOf(const PaycheckFields::EntryField &field)
{
    return field.column == PaycheckRow::AnnualSalary ? EntryCheck::Holds::Year : EntryCheck::Holds::OnePaycheck;
}

bool isEntryField(const QString &name)
{
    for (const PaycheckFields::EntryField &field : PaycheckFields::entries) {
        if (name == QLatin1String(field.outlet))
            return true;
    }
    return false;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

AddPayCheck::AddPayCheck(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_AddPayCheck"));
    setWindowTitle(QStringLiteral("Add Paycheck"));
    taxDb = CompanyConnections::taxTables();
    buildForm();
    viewDidLoad();
    m_edits = new UnsavedEdits(this);
    m_edits->watch();
}

AddPayCheck::~AddPayCheck()
{
    // Destroying the field that has the focus ends its editing; no refresh may
    // then run on a window that is being destroyed.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

// --- Building the window -------------------------------------------------------

QWidget *AddPayCheck::makeOutlet(const char *name, const QString &accessibleName)
{
    const QString outlet = outletName(name);
    if (outlet.startsWith(QLatin1String("txt")))
        return makeFigure(name, accessibleName);
    return m_outlets.add(new QLabel(this), outlet);
}

// A figure is a field, read only unless it is entered, so that a screen reader
// says what it is as well as what it holds.
QLineEdit *AddPayCheck::makeFigure(const char *name, const QString &accessibleName)
{
    const QString outlet = outletName(name);
    QLineEdit *field = m_outlets.addField(this, outlet, accessibleName);
    if (!isEntryField(outlet))
        makeReadOnlyField(field);
    return field;
}

// A field outside the entry list that the user types into all the same.
QLineEdit *AddPayCheck::makeTypedField(const char *name, const QString &accessibleName)
{
    return m_outlets.addField(this, outletName(name), accessibleName);
}

void AddPayCheck::addLine(QGridLayout *grid, int row, int line)
{
    const PaycheckFields::OptionalRow &outlets = PaycheckFields::optionalRows[size_t(line)];
    for (int column = 0; column < int(outlets.size()); ++column)
        grid->addWidget(makeOutlet(outlets[size_t(column)], PaycheckOutlets::lineFieldName(line, column)), row, column);
}

QToolButton *AddPayCheck::makeCalendarButton(const char *name, int calendar, const QString &accessibleName)
{
    auto *button = m_outlets.add(new QToolButton(this), outletName(name));
    button->setIcon(QIcon(Bundle::resourcePath(QStringLiteral("Calendar.png"))));
    button->setAccessibleName(accessibleName);
    calendarButtons[calendar] = button;
    return button;
}

QGroupBox *AddPayCheck::makeLinesBox(const QString &title, const std::array<const char *, 5> &heads, int firstLine,
                                     int endLine, const HelpButton &help)
{
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(box);
    for (int column = 0; column < int(heads.size()); ++column)
        grid->addWidget(caption(tr(heads[size_t(column)]), box), 0, column);
    // Made before the lines, so that Tab reaches it where it stands: beside the heads.
    grid->addWidget(makeHelpButton(help), 0, int(heads.size()));
    for (int line = firstLine; line < endLine; ++line)
        addLine(grid, line - firstLine + 1, line);
    return box;
}

QPushButton *AddPayCheck::makeHelpButton(const HelpButton &help)
{
    return EntryWindow::helpButton(this, outletName(help.outlet), help.accessibleName, help.action);
}

void AddPayCheck::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized

    // Employee, check number and the three dates.
    auto *head = new QGridLayout;
    cboEmployees = new QComboBox(this);
    cboEmployees->setObjectName(QStringLiteral("cboEmployees"));
    connect(cboEmployees, &QComboBox::activated, this, &AddPayCheck::cboEmployee_Changed);
    head->addWidget(caption(tr("Employee"), this), 0, 0);
    head->addWidget(cboEmployees, 0, 1);
    head->addWidget(caption(tr("SSN"), this), 0, 2);
    head->addWidget(makeOutlet("txtSSN", tr("SSN")), 0, 3);
    head->addWidget(caption(tr("Check No"), this), 0, 4);
    txtCheckNo = makeTypedField("txtCheckNo", tr("Check No"));
    head->addWidget(txtCheckNo, 0, 5);
    head->addWidget(makeHelpButton({"H1", tr("Check number help"), &AddPayCheck::H1}), 0, 6);

    // Each picker with its calendar button beside it, made in that order so that Tab follows them.
    struct Picker {
        QString caption;
        const char *outlet;
        const char *button;
        QString calendar;
        QDateTimeEdit **picker;
    };
    const std::array<Picker, 3> pickers{
        {{tr("Pay Date"), "dtpPayrollDate", "calendarButton1", tr("Pay date calendar"), &dtpPayrollDate},
         {tr("Period Start"), "dtpStartDate", "calendarButton2", tr("Period start calendar"), &dtpStartDate},
         {tr("Period End"), "dtpEndDate", "calendarButton3", tr("Period end calendar"), &dtpEndDate}}};
    for (int i = 0; i < 3; ++i) {
        head->addWidget(caption(pickers[i].caption, this), 1, i * 2);
        QDateTimeEdit *picker = m_outlets.addDatePicker(this, outletName(pickers[i].outlet), pickers[i].caption);
        connect(picker, &QDateTimeEdit::editingFinished, this, &AddPayCheck::dataChange);
        *pickers[i].picker = picker;
        auto *box = new QHBoxLayout;
        box->addWidget(picker);
        box->addWidget(makeCalendarButton(pickers[i].button, i, pickers[i].calendar));
        head->addLayout(box, 1, i * 2 + 1);
    }
    connect(calendarButtons[0], &QToolButton::clicked, this, &AddPayCheck::calendarButtonClicked1);
    connect(calendarButtons[1], &QToolButton::clicked, this, &AddPayCheck::calendarButtonClicked2);
    connect(calendarButtons[2], &QToolButton::clicked, this, &AddPayCheck::calendarButtonClicked3);
    head->addWidget(caption(tr("Pay Period"), this), 2, 0);
    head->addWidget(makeOutlet("txtPayperiodDesc", tr("Pay Period")), 2, 1);
    head->addWidget(makeHelpButton({"H2", tr("Pay period help"), &AddPayCheck::H2}), 2, 2);
    layout->addLayout(head);

    // Earnings: salary, the hourly kinds and the five pay items.
    layout->addWidget(makeLinesBox(tr("Earnings"), PaycheckFields::earningsHeads, 0, PaycheckFields::FirstDeductionLine,
                                   {"H3", tr("Earnings help"), &AddPayCheck::H3}));
    m_outlets.setText(QStringLiteral("lbSalary"), tr("Salary")); // as the manual window captions it
    // Deductions 1 to 7.
    layout->addWidget(makeLinesBox(tr("Deductions"), PaycheckFields::deductionHeads, PaycheckFields::FirstDeductionLine,
                                   int(PaycheckFields::optionalRows.size()),
                                   {"H6", tr("Deductions help"), &AddPayCheck::H6}));

    // Taxes of the employee and of the employer, totals, accruals.
    auto *figuresBox = new QGroupBox(tr("Taxes and Totals"), this);
    auto *figures = new QGridLayout(figuresBox);
    struct Line {
        QString caption;
        const char *period;
        const char *yearToDate;
    };
    const Line employeeLines[] = {
        {tr("Federal Income Tax"), "txtIncomeTax", "txtIncomeTaxYTD"},
        {tr("Social Security"), "txtSSTax", "txtSSTaxYTD"},
        {tr("Medicare"), "txtMedicareTax", "txtMedicareTaxYTD"},
        {tr("State Income Tax"), "txtStateIncomeTax", "txtStateIncomeTaxYTD"},
        {tr("Local Tax"), "txtLocalTax", "txtLocalTaxYTD"},
        {tr("Total Tax"), "txtTotalTax", "txtTotalTaxYTD"},
        {tr("Total Deduction"), "txtTotalDeduction", "txtTotalDeductionYTD"},
        {tr("Gross Pay"), "txtTotalIncome", "txtTotalIncomeYTD"},
        {tr("Net Pay"), "lbNetPay", "lbNetPayYTD"},
    };
    const Line employerLines[] = {
        {tr("Employer Social Security"), "txtEmployerSocialSecurity", "txtEmployerSocialSecurityYTD"},
        {tr("Employer Medicare"), "txtEmployerMedicare", "txtEmployerMedicareYTD"},
        {tr("Federal Unemployment"), "txtEmployerFedUnemployment", "txtEmployerFedUnemploymentYTD"},
        {tr("State Unemployment"), "txtEmployerStateUnemployment", "txtEmployerStateUnemploymentYTD"},
        {tr("Total Employer Tax"), "lbTotalEmployerTax", "lbTotalEmployerTaxYTD"},
        {tr("Taxable Income"), "lbTotalTaxableInome", "lbTotalTaxableIncomeYTD"},
        {tr("SS/Medicare Taxable Income"), "lbFICATaxableIncome", "lbFICATaxableIncomeYTD"},
        {tr("PTO Hours Accrued"), "txtAccurePTO", "txtPTOYTD"},
        {tr("Vacation Hours Accrued"), "txtAccureVac", "txtVacYTD"},
    };
    const std::array<HelpButton, 3> taxHelp{{{"H4", tr("Taxes help"), &AddPayCheck::H4},
                                             {"H5", tr("Unemployment tax help"), &AddPayCheck::H5},
                                             {"H7", tr("Manual tax help"), &AddPayCheck::H7}}};
    // Caption, period and year to date of the employee's line and of the
    // employer's, then the row's help button: made row by row, as Tab goes.
    static_assert(std::size(employeeLines) == std::size(employerLines));
    for (int row = 0; row < int(std::size(employeeLines)); ++row) {
        for (const auto &[line, column] : {std::pair{employeeLines[row], 0}, std::pair{employerLines[row], 3}}) {
            figures->addWidget(caption(line.caption, figuresBox), row, column);
            figures->addWidget(makeFigure(line.period, line.caption), row, column + 1);
            figures->addWidget(makeFigure(line.yearToDate, line.caption + tr(" YTD")), row, column + 2);
        }
        if (row < int(taxHelp.size()))
            figures->addWidget(makeHelpButton(taxHelp[size_t(row)]), row, 6);
    }
    layout->addWidget(figuresBox);

    // Deferred social security: the link to the report, the repayment and the total.
    auto *deferral = new QHBoxLayout;
    lbDeferredSSTax
        = m_outlets.add(new LinkLabel(tr("Deferred Social Security Tax"), this), QStringLiteral("lbDeferredSSTax"));
    connect(lbDeferredSSTax, &LinkLabel::clicked, this, &AddPayCheck::editInstruction_Clicked);
    deferral->addWidget(lbDeferredSSTax);
    deferral->addWidget(caption(tr("Payback"), this));
    txtSSPayback = makeTypedField("txtSSPayback", tr("Payback"));
    deferral->addWidget(txtSSPayback);
    deferral->addWidget(caption(tr("Total Deferred"), this));
    deferral->addWidget(makeOutlet("txtSSDeferTotal", tr("Total Deferred")));
    layout->addLayout(deferral);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(caption(tr("Memo"), this));
    txtMemo = makeTypedField("txtMemo", tr("Memo"));
    bottom->addWidget(txtMemo);
    ckManualInput = m_outlets.add(new QCheckBox(tr("Enable Tax Manual Input"), this), QStringLiteral("ckManualInput"));
    connect(ckManualInput, &QCheckBox::clicked, this, &AddPayCheck::ckManualInput_Clicked);
    bottom->addWidget(ckManualInput);
    layout->addLayout(bottom);

    QPushButton *help = EntryWindow::button(this, QStringLiteral("H8"), tr("Help"), &AddPayCheck::H8);
    QPushButton *calculate
        = EntryWindow::button(this, QStringLiteral("btnCalc"), tr("Calculate"), &AddPayCheck::Calc_Button);
    btnSave = EntryWindow::button(this, QStringLiteral("btnSave"), tr("Save"), &AddPayCheck::saveData);
    btnSave->setStyleSheet(QStringLiteral("background-color: green; color: white;"));
    QPushButton *closeButton
        = EntryWindow::button(this, QStringLiteral("btnClose"), tr("Close"), &AddPayCheck::close_clicked);
    layout->addLayout(OutletControls::buttonRow({help}, {calculate, btnSave, closeButton}));

    // The popup calendars live outside the layout, above the controls, while open.
    const std::array<void (AddPayCheck::*)(), 3> popupActions{
        &AddPayCheck::popupCalendarChanged1, &AddPayCheck::popupCalendarChanged2, &AddPayCheck::popupCalendarChanged3};
    for (int i = 0; i < 3; ++i) {
        auto *popup = new QCalendarWidget(this);
        popup->setObjectName(QStringLiteral("popupCalendar%1").arg(i + 1));
        popup->setAccessibleName(calendarButtons[size_t(i)]->accessibleName());
        popup->hide();
        // A click on a day, or Return on the day chosen with the arrow keys.
        connect(popup, &QCalendarWidget::clicked, this, popupActions[i]);
        connect(popup, &QCalendarWidget::activated, this, popupActions[i]);
        popupCalendars[i] = popup;
    }
    applyNumberFormats();
}

// --- Loading ------------------------------------------------------------------

void AddPayCheck::viewDidLoad()
{
    db = companyFileOrClose(this);
    if (!db)
        return;
    try {
        loadPaychecks();
    } catch (const SQLiteError &error) {
        // Rows of an earlier opening must not be taken for this one's.
        EntryWindow::closeForUnusableCompanyFile(this, error, paychecksPrepared);
    }
}

void AddPayCheck::loadPaychecks()
{
    StagingTables::ensureWritable(*db);
    if (StagingTables::activeEmployeeCount(*db) == 0) {
        EntryWindow::closeForNoActiveEmployee(this);
        return;
    }

    ckManualInput->setChecked(false);
    ckManualInput_Clicked();
    const QDateTime now = Clock::now();
    dtpPayrollDate->setDateTime(now);
    dtpStartDate->setDateTime(now);
    dtpEndDate->setDateTime(now);
    txtMemo->setText(QStringLiteral("Pay Check"));
    tT101 = CompanyRow::find(*db);
    m_outlets.hideOptionalRows();
    showDeductionLimits();

    StagingTables::rebuildWorkingRows(*db);
    setPayPeriodDates();

    mdtReadDB = PaycheckQueries::workingRows(*db);
    if (mdtReadDB->rowCount() == 0) {
        EntryWindow::closeForNoActiveEmployee(this);
        return;
    }
    cboEmployees->clear();
    for (const DataTable::Row &row : mdtReadDB->array)
        cboEmployees->addItem(row[PaycheckRow::FName].text() + QLatin1Char(' ') + row[PaycheckRow::LName].text());
    cboEmployees->setCurrentIndex(0);
    refresh(false);
}

// The entry fields take numbers only and show them in the formatter's form when
// editing ends; then the form is copied and recalculated.
void AddPayCheck::applyNumberFormats()
{
    auto *checkNumber = new OnlyDoubleFormatter(this);
    checkNumber->setMaximumFractionDigits(0);
    checkNumber->setMinimumIntegerDigits(1);
    auto *amounts = new OnlyDoubleFormatter(this);
    amounts->setMaximumFractionDigits(4);
    amounts->setMinimumIntegerDigits(1);

    attachFormatter(txtCheckNo, checkNumber);
    for (const PaycheckFields::EntryField &entry : PaycheckFields::entries) {
        auto *field = qobject_cast<QLineEdit *>(m_outlets.value(outletName(entry.outlet)));
        attachFormatter(field, amounts);
        markRefusedEntryAtOnce(field, holdsOf(entry));
        connect(field, &QLineEdit::editingFinished, this, &AddPayCheck::dataChange);
    }
    markRefusedEntryAtOnce(txtSSPayback);
    connect(txtSSPayback, &QLineEdit::editingFinished, this, &AddPayCheck::dataChange);
}

void AddPayCheck::setPayPeriodDates()
{
    const PayPeriodPreset preset
        = PayPeriodDates::preset(tT101, dtpEndDate->dateTime(), dtpPayrollDate->dateTime(), Clock::now());
    dtpEndDate->setDateTime(preset.endDate);
    dtpStartDate->setDateTime(preset.startDate);
    dtpPayrollDate->setDateTime(preset.payrollDate);
    try {
        PayPeriodDates::writeToWorkingRows(*db, preset);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
}

void AddPayCheck::showDeductionLimits()
{
    const std::array<QString, 7> limits = PaycheckQueries::deductionLimitCaptions(*db);
    for (size_t i = 0; i < limits.size(); ++i) {
        if (!limits[i].isEmpty())
            m_outlets.setText(outletName(PaycheckFields::deductionLimitLabels[i]), limits[i]);
    }
}

// --- The refresh cycle ----------------------------------------------------------

const DataTable::Row *AddPayCheck::selectedRow() const
{
    const int index = cboEmployees->currentIndex();
    if (!mdtReadDB || index < 0 || index >= mdtReadDB->rowCount())
        return nullptr;
    return &mdtReadDB->array[size_t(index)];
}

bool AddPayCheck::refresh(bool copyForm)
{
    if (!selectedRow())
        return false;
    if (copyForm)
        copyFormToRow();
    try {
        calculatePaycheck();
        showPaycheck();
    } catch (const SQLiteError &error) {
        // A figure read from a failed query would be wrong, and could be saved.
        btnSave->setEnabled(false);
        EntryWindow::reportUnreadCompanyFile(error);
        return false;
    }
    showRows();
    showYearToDate();
    return true;
}

PaycheckForm AddPayCheck::currentForm() const
{
    return PaycheckForm{dtpEndDate->dateTime(), dtpStartDate->dateTime(), dtpPayrollDate->dateTime(),
                        m_outlets.fieldTexts()};
}

void AddPayCheck::copyFormToRow()
{
    currentForm().copyToRow(mdtReadDB->array[size_t(cboEmployees->currentIndex())]);
}

void AddPayCheck::calculatePaycheck()
{
    PaycheckCalculationInputs inputs;
    inputs.payrollDate = dtpPayrollDate->dateTime();
    inputs.futaRateText = tT101 ? tT101->text(T101::FutaRate) : QString();
    inputs.manualTax = ckManualInput->isChecked();
    inputs.repaymentText = txtSSPayback->text();
    m_caches = PaycheckCalculation::calculate(db.get(), taxDb.get(),
                                              mdtReadDB->array[size_t(cboEmployees->currentIndex())], inputs);
}

void AddPayCheck::showPaycheck()
{
    btnSave->setEnabled(true);
    if (txtCheckNo->text().isEmpty())
        txtCheckNo->setText(PaycheckQueries::startingCheckNumber(*db));
    for (const auto &[outlet, text] : PaycheckDisplay::fieldTexts(*selectedRow()))
        m_outlets.setText(outlet, text);
}

void AddPayCheck::showRows()
{
    m_outlets.showRowLayout(PaycheckDisplay::rowLayout(*selectedRow()));
}

void AddPayCheck::showYearToDate()
{
    if (!m_caches)
        return;
    for (const auto &[outlet, text] : PaycheckDisplay::yearToDateTexts(*selectedRow(), *m_caches))
        m_outlets.setText(outlet, text);
}

// --- Actions ------------------------------------------------------------------

// Called when another employee is chosen: nothing of the form is copied.
void AddPayCheck::cboEmployee_Changed()
{
    txtSSPayback->setText(QStringLiteral("0"));
    refresh(false);
}

void AddPayCheck::ckManualInput_Clicked()
{
    const bool manual = ckManualInput->isChecked();
    for (const char *outlet : PaycheckFields::manualTaxFields)
        m_outlets.value(outletName(outlet))->setEnabled(manual);
    txtCheckNo->setEnabled(manual);
}

void AddPayCheck::dataChange()
{
    refresh(true);
}

void AddPayCheck::Calc_Button()
{
    refresh(true);
}

void AddPayCheck::saveData()
{
    if (!refresh(true))
        return;

    std::vector<EntryCheck::Field> checked;
    for (const PaycheckFields::EntryField &field : PaycheckFields::entries)
        checked.push_back({outletName(field.outlet), QLatin1String(field.caption), holdsOf(field)});
    checked.push_back({QStringLiteral("txtSSPayback"), QStringLiteral("Social Security Payback")});
    if (refuseInvalidEntry(m_outlets.all(), m_outlets.fieldTexts(), checked))
        return;

    const PaycheckSaver saver(*db);
    if (!savePaycheckWithDialogs(saver, PaycheckSaver::Entry{*selectedRow(), m_outlets.fieldTexts(), Clock::now()}))
        return;
    btnSave->setEnabled(false);
    m_edits->markSaved();
    try {
        txtCheckNo->setText(saver.currentCheckNumber());
    } catch (const SQLiteError &error) {
        // Saved all the same; the next opening reads the number again.
        Console::print(error.describe());
    }
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The payroll data is saved."));
}

void AddPayCheck::H1()
{
    showAlert(QStringLiteral("Reset Check Number"),
              QStringLiteral("If you need to edit check number, check \"Enable Tax Manual Input\" option box at the "
                             "bottom of this screen."));
}

void AddPayCheck::H2()
{
    showAlert(QStringLiteral("Change Pay Period"),
              QStringLiteral("You can change Pay Period by clicking the left menu \"Company Settings->Company\". You "
                             "need to close this form first."));
}

void AddPayCheck::H3()
{
    showAlert(QStringLiteral("Add/Edit/Hide payment"),
              QStringLiteral("You can add/edit/hide the payment items by clicking left menu \"Company Setting->Wage "
                             "Setup\". You need to close this form first."));
}

void AddPayCheck::H4()
{
    showAlert(QStringLiteral("No tax"),
              QStringLiteral("If the employee's income is not high enough, you may not see some tax here, e.g. Fed "
                             "Tax, State Tax."));
}

void AddPayCheck::H5()
{
    showAlert(QStringLiteral("Unemployment tax"),
              QStringLiteral("You can edit Federal Unemployment Tax Rate(FUTA), State Unemployment Tax Rate(SUTA) by "
                             "clicking the left menu \"Company Settings->Tax Information\". You need to close this "
                             "form first."));
}

void AddPayCheck::H6()
{
    showAlert(QStringLiteral("Add/Edit/Hide deduction"),
              QStringLiteral("You can add/edit/hide the deduction items by clicking left menu \"Company "
                             "Setting->Deduction\". You need to close this form first."));
}

void AddPayCheck::H7()
{
    showAlert(QStringLiteral("Edit Tax"),
              QStringLiteral("You can check this option to enter Federal Tax, State Tax, SS and Medicare Tax, "
                             "Unemployment Tax manually. You can use this feature to record after fact paycheck. Once "
                             "this option is checked, Brindleway will not calculate taxes automatically based on tax "
                             "tables."));
}

void AddPayCheck::H8()
{
    openHelpPage();
}

void AddPayCheck::openHelpPage()
{
    WebPages::openWebPage(WebPages::address(QStringLiteral("/mac_payroll_software/paycheck-add-print-mac.asp"),
                                            QStringLiteral("s=BrindlewayMac")));
}

void AddPayCheck::editInstruction_Clicked()
{
    openDeferredSSReport();
}

void AddPayCheck::openDeferredSSReport()
{
    runModalWindow(QStringLiteral("Report"), QStringLiteral("Id_Windows_DeferedSS"));
}

void AddPayCheck::close_clicked()
{
    close();
}

void AddPayCheck::reject()
{
    if (std::find(calendarDisplayed.cbegin(), calendarDisplayed.cend(), true) != calendarDisplayed.cend()) {
        closeOpenCalendars();
        return;
    }
    if (m_edits->confirmClose())
        QDialog::reject();
}

// --- Popup calendars ------------------------------------------------------------

QDateTimeEdit *AddPayCheck::servedPicker(int calendar) const
{
    const std::array<QDateTimeEdit *, 3> pickers{dtpPayrollDate, dtpStartDate, dtpEndDate};
    return pickers[size_t(calendar)];
}

void AddPayCheck::calendarButtonClicked1()
{
    togglePopupCalendar(0);
}

void AddPayCheck::calendarButtonClicked2()
{
    togglePopupCalendar(1);
}

void AddPayCheck::calendarButtonClicked3()
{
    togglePopupCalendar(2);
}

void AddPayCheck::popupCalendarChanged1()
{
    takePopupCalendarDate(0);
}

void AddPayCheck::popupCalendarChanged2()
{
    takePopupCalendarDate(1);
}

void AddPayCheck::popupCalendarChanged3()
{
    takePopupCalendarDate(2);
}

void AddPayCheck::togglePopupCalendar(int calendar)
{
    if (calendarDisplayed[size_t(calendar)])
        hidePopupCalendar(calendar);
    else
        showPopupCalendar(calendar);
}

void AddPayCheck::showPopupCalendar(int calendar)
{
    QCalendarWidget *popup = popupCalendars[size_t(calendar)];
    QToolButton *button = calendarButtons[size_t(calendar)];
    popup->setSelectedDate(servedPicker(calendar)->date());
    const QPoint below = button->mapTo(this, QPoint(-30, button->height()));
    popup->adjustSize();
    popup->move(below);
    popup->show();
    popup->raise();
    popup->setFocus(); // the arrow keys move the day at once
    button->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    calendarDisplayed[size_t(calendar)] = true;
}

void AddPayCheck::hidePopupCalendar(int calendar)
{
    popupCalendars[size_t(calendar)]->hide();
    calendarButtons[size_t(calendar)]->setIcon(QIcon(Bundle::resourcePath(QStringLiteral("Calendar.png"))));
    calendarDisplayed[size_t(calendar)] = false;
}

// The picker takes the day and keeps its time; the figures follow at the next refresh.
void AddPayCheck::takePopupCalendarDate(int calendar)
{
    QDateTimeEdit *picker = servedPicker(calendar);
    picker->setDateTime(QDateTime(popupCalendars[size_t(calendar)]->selectedDate(), picker->time()));
    hidePopupCalendar(calendar);
}

void AddPayCheck::closeOpenCalendars()
{
    for (int calendar = 0; calendar < 3; ++calendar) {
        if (calendarDisplayed[size_t(calendar)])
            hidePopupCalendar(calendar);
    }
}

// A click that no control takes closes every open calendar without taking its date.
void AddPayCheck::mousePressEvent(QMouseEvent *event)
{
    closeOpenCalendars();
    QDialog::mousePressEvent(event);
}
