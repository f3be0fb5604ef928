// Tried as a new user would: a California employer with employees in New York and
// Texas and a cafeteria plan sets the company up through the new-company wizard, the
// wage and deduction pages and the employee wizard, enters its whole 2023 payroll in
// the paycheck window, then opens Forms 941 (every quarter, with Schedule B where
// due), 940, W-2 (each employee) and W-3 and prints each to PDF through the print
// panel. Every line is checked against figures worked out here from the paychecks'
// entries by the IRS instructions for 2023 (PayrollYear), and against the printed text.
// Every paycheck goes through the paycheck window; the PDFs and their pages as PNG
// are left in tests/output for people to look at.
#include "PayrollYear.h"

#include "forms/940/Form940Lines.h"
#include "forms/941/windows/Form941.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "shell/AppDelegate.h"
#include "shell/MainViewController.h"
#include "shell/ProgramScenes.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
#include "store/Preferences.h"
#include "support/DrivenWindows.h"
#include "support/PdfFiles.h"
#include "support/PreparedCompanyFile.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

namespace L = Form940Lines;

// Typed into the wizard and later expected in the window title and on the W-3, so these places
// have to share one constant.
const QString companyName = QStringLiteral("Seaside Provisions Co");

// The amount the window's field shows, in cents.
Cents shownAmount(const QWidget &window, const char *outlet)
{
    // An empty or unreadable text converts to 0, so a blank field passes a comparison with 0;
    // checks that need a blank compare shownText instead. Rounding is needed because the product
    // is binary: "0.29" times 100 gives 28.999..., which plain truncation would turn into 28 cents
    // instead of 29.
    return std::llround(shownText(window, QLatin1String(outlet)).toDouble() * 100);
}

// Picks the item of the pop-up as a user does: the choice is activated.
void choose(const QWidget &window, const QString &outlet, const QString &item)
{
    // A failed ASSERT leaves this helper only; the caller goes on with its next step.
    auto *list = window.findChild<QComboBox *>(outlet);
    ASSERT_NE(list, nullptr) << outlet.toStdString();
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    list->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so it is emitted by hand. That also holds when the wanted item was already the current
    // one.
    Q_EMIT list->activated(index);
}

// Clicks the check box on its box, as a user does, when it is not as wanted.
void setBox(const QWidget &window, const QString &outlet, bool on)
{
    // A click toggles the box, so clicking one that is already as wanted would undo it.
    if (isOn(window, outlet) == on)
        return;
    clickBox(window, outlet);
    EXPECT_EQ(isOn(window, outlet), on) << outlet.toStdString();
}

// Enters the day through the keyboard rather than setDate, so the field's own parsing and limits
// take part. The old text is selected first so that the keys replace it, Return commits the entry,
// and the last check catches a day that the field refused or read differently.
void typeDate(const QWidget &window, const char *picker, const QDate &day)
{
    auto *field = window.findChild<QDateTimeEdit *>(QLatin1String(picker));
    ASSERT_NE(field, nullptr) << picker;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, day.toString(QStringLiteral("MM/dd/yyyy")));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->date(), day) << picker;
}

// Turns the state code kept in the payroll into the name the state lists show. A code without an
// entry gives an empty string, so an employee in a further state needs a new entry here.
QString stateName(const QString &code)
{
    static const QMap<QString, QString> names{{"CA", "California"}, {"NY", "New York"}, {"TX", "Texas"}};
    return names.value(code);
}

QString frequencyName(Frequency frequency)
{
    // There is no default case, so a compiler can warn when a frequency is added without a name.
    // The names have to match the items of the pay frequency list letter for letter.
    switch (frequency) {
    case Frequency::Weekly:
        return QStringLiteral("Weekly");
    case Frequency::Biweekly:
        return QStringLiteral("Biweekly");
    case Frequency::Semimonthly:
        return QStringLiteral("Semimonthly");
    }
    return {};
}

// The employee wizard's amount field of each deduction (T102 ID 1 to 7).
constexpr std::array<const char *, DeductionCount> deductionFields{"tHI",  "tLI",  "t401k", "tSimplyIRA",
                                                                   "tCD1", "tCD2", "tCD3"};

// The words of the printed PDF, for finding the figures the pages print.
QString printedText(const QString &path)
{
    // Runs of spaces and line breaks become a single space. printsAmount relies on this when it
    // looks for dollars and cents that stand in separate boxes.
    return pdfText(path).simplified();
}

// A printed amount as the forms print it: the dollars and the cents in boxes
// of their own, or with a point between them.
bool printsAmount(const QString &text, Cents amount)
{
    // For amounts of zero or more. 123405 cents is looked for as "1234.05" and as "1234 05"; the
    // padding to two digits keeps the 5 cents from becoming "1234 5". This shows that the figure
    // is somewhere in the text, not on which line; the lines are told apart by the checks on the
    // window's fields.
    const QString dollars = QString::number(amount / 100);
    const QString centsPart = QStringLiteral("%1").arg(amount % 100, 2, 10, QLatin1Char('0'));
    return text.contains(PayrollYear::text(amount)) || text.contains(dollars + QLatin1Char(' ') + centsPart);
}

// Every one of the amounts is printed in the text.
template <typename Amounts = std::initializer_list<Cents>>
void expectPrints(const QString &text, const Amounts &amounts)
{
    // Works for a braced list, for the array of months and for the map of days alike, since
    // iterating a QMap gives its values, not its keys. EXPECT lets the loop go on, so one run
    // reports all missing amounts.
    for (const Cents amount : amounts)
        EXPECT_TRUE(printsAmount(text, amount)) << PayrollYear::text(amount).toStdString();
}

// Prints the window by its Print button through the print panel to the PDF at `path`.
void printTo(const QWidget &window, const QString &path, int pages)
{
    // Set up before the click because the print panel comes up while the click is being handled.
    // The pages are counted after the click has returned.
    PrintToPdf pdf(path);
    clickOutlet<QPushButton>(window, "btnPrint");
    EXPECT_EQ(pdfPageCount(path), pages);
}

// One company file, one main window and one expected payroll are shared by all the steps, which
// build on each other. Windows are handled in two moves: windows.drive is given what to do in the
// window, then the click or menu row that opens it runs those actions before it returns. Expected
// figures are stored in payroll as paychecks are saved, and the returns are worked out from them.
class PayrollYearJourneyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scenes are registered before the main view is built, as its pages are looked up
        // among them later.
        registerProgramScenes();
        // The returns are prepared in January 2024; the paycheck window opens on that day.
        Clock::set(QDateTime(QDate(2024, 1, 22), QTime(9, 30)));
        const Preferences prefs;
        // The order matters: the connection is selected first, since its path tells where the
        // prepared company file is copied, and the main view is created only once that file is in
        // place. If the copy fails, the test body is not run.
        CompanyConnections::select(CompanyConnections::namedBySettings(prefs));
        ASSERT_TRUE(PreparedCompanyFile::copyTo(CompanyConnections::path()));
        view = std::make_unique<MainViewController>();
        view->resize(1200, 760);
        view->show();
    }

    void TearDown() override
    {
        // The view goes first, while the clock and the company connection it was created with are
        // still set. Those two outlive the fixture and are put back for the tests that follow.
        // After a failed SetUp the view is null and the reset does nothing.
        view.reset();
        Clock::reset();
        CompanyConnections::select({});
    }

    // Chooses the left menu's row: the page it shows, or none when the row opens a window (which runs at once).
    QWidget *menu(const char *row) const
    {
        // For a row that opens a window, the window has already been worked through and closed
        // when post returns, so windows.drive has to be called before menu.
        NotificationCenter::defaultCenter().post(QStringLiteral("selectionChangedNotification"),
                                                 QString::fromLatin1(row));
        // The keys are std::string so that the lookup compares the letters of the row and not the
        // addresses of two literals.
        const std::map<std::string, const char *> scenes{{"Company", "CompanySetup"},
                                                         {"Deductions", "Id_View_Deduction"},
                                                         {"Wage Setup", "Id_View_WageSetup"},
                                                         {"List Employee", "Id_View_EmployeeList"},
                                                         {"Forms", "Id_View_Forms"}};
        const auto scene = scenes.find(row);
        // Rows outside the table, such as "Add Employee" and "New Check", have no page to hand
        // back.
        if (scene == scenes.end())
            return nullptr;
        QWidget *page = view->findChild<QWidget *>(QLatin1String(scene->second));
        EXPECT_TRUE(page && page->isVisible()) << row;
        return page;
    }

    void expectSaved(const char *what)
    {
        // Looks at the last message alone, so a question answered earlier in the same step does no
        // harm. With no message at all, value gives an empty string and the check fails without
        // reading out of range. Clearing afterwards gives the next step an empty list, which
        // expectNoAlert and the W-2 check count on.
        EXPECT_EQ(alerts.messages().value(alerts.messages().size() - 1), "Saved!") << what;
        alerts.clear();
    }

    // Covers everything since the last clear and leaves the list as it is; the messages are joined
    // into the failure text.
    void expectNoAlert() const { EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(", ").toStdString(); }

    void setUpCompany();
    void setUpDeductions();
    void addEmployees();
    void moveGrace();
    void enterPaychecks();
    void enterPaycheck(QDialog &window, size_t index);
    void setPayFrequency(Frequency frequency);
    void check941(int quarter);
    void check940();
    void checkW2s();
    void checkW3();

    // Members are destroyed in reverse order, so the temporary home, declared first, outlasts the
    // delegate, the view and the windows.
    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;
    AppDelegate delegate;
    std::unique_ptr<MainViewController> view;
    DrivenWindows windows;
    // Holds both what is typed in and, growing with each saved paycheck, the figures that the
    // returns are compared with.
    PayrollYear payroll;
};

// The new-company wizard as the owner fills it in: name, address, contact, the
// unemployment rates of California, and the figures of the company's tax accounts.
void PayrollYearJourneyTest::setUpCompany()
{
    // Fills the wizard page by page: the fields of a page are typed before forwardBtn leaves it.
    // Nothing happens until AddCompany below opens the wizard.
    windows.drive([](QDialog &wizard) {
        typeInto(wizard, "txtCompany", companyName);
        typeInto(wizard, "txtAddress1", "2200 Harbor Blvd");
        typeInto(wizard, "txtCity", "Oxnard");
        typeInto(wizard, "txtZip", "93035");
        typeInto(wizard, "txtName", "Maria Lopez");
        typeInto(wizard, "txtTelephone", "805-555-0142");
        wizard.findChild<QComboBox *>("cboState")->setCurrentText(stateName(PayrollYear::companyState));
        // Only a starting value, as setPayFrequency changes it before each run of paychecks.
        // setCurrentText leaves a list that cannot be edited unchanged when the text is not among
        // its items.
        wizard.findChild<QComboBox *>("cboPayFreq")->setCurrentText("Semimonthly");
        clickOutlet<QPushButton>(wizard, "forwardBtn");
        // checkW3 expects this same number, as it does the contact name typed above; change them
        // together.
        typeInto(wizard, "txtEIN", "95-4123456");
        typeInto(wizard, "txtStateId", PayrollYear::companyStateId);
        typeInto(wizard, "txtStateUnemploymentTaxRate", "3.4");
        typeInto(wizard, "txtUmploymentWageLimit", "7000");
        // A percentage: on the first 7,000 of an employee's wages, 0.6 comes to 42.00.
        typeInto(wizard, "txtFederalUnemploymentRate", "0.6");
        clickOutlet<QPushButton>(wizard, "forwardBtn");
        clickOutlet<QPushButton>(wizard, "btnSave");
    });
    delegate.AddCompany();
    expectSaved("company");
    EXPECT_EQ(reportDateColumn, "DateEndPeriod"); // the wizard's date basis, left as it comes
    // Ends this function at once if the new company is not the selected one, before the wage and
    // deduction pages are changed.
    ASSERT_EQ(view->window()->windowTitle(), "Brindleway | Selected Account: " + companyName);

    // Bonus (pay item 1) and tips (pay item 3) are paid.
    QWidget *wages = menu("Wage Setup");
    // These two items must be switched on before any paycheck is entered, because enterPaycheck
    // types the bonus into txtUDPay1Val and the tips into txtUDPay3Val.
    setBox(*wages, "ckBonus", true);
    setBox(*wages, "ckTips", true);
    clickOutlet<QPushButton>(*wages, "btnSave");
    expectSaved("wage setup");
    setUpDeductions();
}

// The cafeteria plan (health and an HSA), a 401(k), dependent care and the
// California disability insurance, each set up in the deduction detail window.
void PayrollYearJourneyTest::setUpDeductions()
{
    // What one deduction detail window takes in. The three "before" flags decide which wages the
    // deduction lowers, and the box flags with the code decide where it shows on the W-2. An empty
    // limit is typed as "0".
    struct Detail {
        const char *box;
        const char *button;
        QString description, limit;
        bool percentage, beforeIncomeTax, beforeStateTax, beforeFica, box10, box12;
        QString code;
        bool box14;
    };
    // The flags have to agree with the wage rules of PaycheckFigures. With a gross of 2,000,
    // health of 100, an HSA of 50 and a 401(k) of 200, federal wages are 1,650 (all three off),
    // Medicare wages 1,850 (the 401(k) stays in) and state wages 1,700 (the HSA stays in). The
    // number in each button's name is the Deduction value plus 1; Vision and Other2 are not set
    // up.
    const Detail details[] = {
        {"ckHealthIns", "btnChange1", "Medical (Sec 125)", "", false, true, true, true, false, false, "", false},
        {"ck401K", "btnChange2", "401K", "22500", true, true, true, false, false, true, "D", false},
        // California taxes HSA contributions: not before state income tax.
        {"ckOther1", "btnChange3", "HSA (Sec 125)", "", false, true, false, true, false, true, "W", false},
        {"ckOther3", "btnChange5", "Dependent Care", "5000", false, true, true, true, true, false, "", false},
        {"ckOther4", "btnChange6", "CA SDI", "1378.48", true, false, false, false, false, false, "", true},
    };
    QWidget *page = menu("Deductions");
    for (const Detail &detail : details) {
        setBox(*page, QLatin1String(detail.box), true);
        // The detail is captured by reference, which holds because the window runs inside the
        // click on its button further down, within the same pass of the loop.
        windows.drive([&detail](QDialog &window) {
            typeInto(window, "txtDesc", detail.description);
            typeInto(window, "txtUplimit", detail.limit.isEmpty() ? QStringLiteral("0") : detail.limit);
            setBox(window, "ckDeductionPerc", detail.percentage);
            setBox(window, "ckExcludeFromIncome", detail.beforeIncomeTax);
            setBox(window, "ckExcludeFromStateIncome", detail.beforeStateTax);
            setBox(window, "ckExcludeFromSSA", detail.beforeFica);
            setBox(window, "ckBox10", detail.box10);
            setBox(window, "ckBox12", detail.box12);
            typeInto(window, "txtW2Code", detail.code);
            setBox(window, "ckBox14", detail.box14);
            clickOutlet<QPushButton>(window, "btnSave");
        });
        clickOutlet<QPushButton>(*page, QLatin1String(detail.button));
        expectSaved(detail.box);
    }
    // Each detail window has its own Save; this one saves the page itself with the boxes that were
    // ticked on it.
    clickOutlet<QPushButton>(*page, "btnSave");
    expectSaved("deductions");
}

void PayrollYearJourneyTest::addEmployees()
{
    // Runs the wizard once per employee, in the payroll's order. The deductions must be set up
    // beforehand, since their amounts are typed in here.
    for (const Employee &employee : payroll.employees()) {
        windows.drive([&employee](QDialog &wizard) {
            typeInto(wizard, "txtFName", employee.firstName);
            typeInto(wizard, "txtLName", employee.lastName);
            typeInto(wizard, "txtSSN", employee.ssn);
            typeInto(wizard, "txtAddress1", employee.address);
            typeInto(wizard, "txtCity", employee.city);
            typeInto(wizard, "txtZipCode", employee.zip);
            choose(wizard, "cboState", stateName(employee.state));
            // The withholding state is a choice apart from the home state; here both start out the
            // same, and moveGrace changes both.
            choose(wizard, "cboWHState", stateName(employee.state));
            clickOutlet<QPushButton>(wizard, "forwardBtn");
            // An empty annual salary marks an hourly employee, so exactly one of the two ways of
            // pay is filled in.
            if (!employee.annualSalary.isEmpty()) {
                setBox(wizard, "chkSalary", true);
                typeInto(wizard, "txtSalaryAnnual", employee.annualSalary);
            } else {
                typeInto(wizard, "txtPayHourly", employee.hourlyRate);
                typeInto(wizard, "txtOvertime", employee.overtimeRate);
            }
            // The Deduction value picks both the amount and its field. A deduction the employee
            // does not have is left untouched, not typed as zero.
            for (int d = 0; d < DeductionCount; ++d) {
                if (!employee.deductions[size_t(d)].isEmpty())
                    typeInto(wizard, QLatin1String(deductionFields[size_t(d)]), employee.deductions[size_t(d)]);
            }
            setBox(wizard, "ckRetirement", employee.retirementPlan);
            clickOutlet<QPushButton>(wizard, "forwardBtn");
            choose(wizard, "cboMaritalStatus", employee.filingStatus);
            // The remaining pages are passed with their values as they come. With the two steps
            // above this makes five, the same number as in moveGrace; a page added to the wizard
            // changes both counts.
            for (int step = 0; step < 3; ++step)
                clickOutlet<QPushButton>(wizard, "forwardBtn");
            clickOutlet<QPushButton>(wizard, "btnSave");
        });
        menu("Add Employee");
        expectSaved(qPrintable(employee.firstName));
    }
}

// Grace moves to San Diego on July 1: her record is edited on the employee list,
// her state and withholding state become California, and she pays its disability insurance.
void PayrollYearJourneyTest::moveGrace()
{
    const Employee &grace = payroll.employees()[PayrollYear::movingEmployee];
    QWidget *list = menu("List Employee");
    auto *table = list->findChild<QTableView *>("employeeListView");
    ASSERT_NE(table, nullptr);
    // Searches the first column from its top for the exact first name and stops at the first hit,
    // so Grace's first name must not be shared with another employee.
    const QModelIndexList found
        = table->model()->match(table->model()->index(0, 0), Qt::DisplayRole, grace.firstName, 1, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    // The row is selected before btnEdit is clicked, as the edit is for the selected employee.
    table->selectRow(found.front().row());
    windows.drive([](QDialog &wizard) {
        typeInto(wizard, "txtAddress1", PayrollYear::newAddress);
        typeInto(wizard, "txtCity", PayrollYear::newCity);
        typeInto(wizard, "txtZipCode", PayrollYear::newZip);
        choose(wizard, "cboState", stateName(PayrollYear::newState));
        choose(wizard, "cboWHState", stateName(PayrollYear::newState));
        clickOutlet<QPushButton>(wizard, "forwardBtn");
        // StateDisability is 5 and so picks the sixth field, tCD2. The 0.9 is a percentage of
        // gross pay, as for the other state disability entries.
        typeInto(wizard, QLatin1String(deductionFields[StateDisability]),
                 QLatin1String(PayrollYear::newStateDisability));
        // One step above and four here lead to the last page; the filing status and the other
        // entries stay as addEmployees left them.
        for (int step = 0; step < 4; ++step)
            clickOutlet<QPushButton>(wizard, "forwardBtn");
        clickOutlet<QPushButton>(wizard, "btnSave");
    });
    clickOutlet(*list, "btnEdit");
    expectSaved("Grace's move");
}

// Must be saved before "New Check" opens the paycheck window. A name missing from the list would
// leave the old frequency selected, so frequencyName has to match the items.
void PayrollYearJourneyTest::setPayFrequency(Frequency frequency)
{
    QWidget *page = menu("Company");
    page->findChild<QComboBox *>("cboPayFreq")->setCurrentText(frequencyName(frequency));
    clickOutlet<QPushButton>(*page, "btnUpdate");
    expectSaved("pay frequency");
}

// One paycheck as the clerk enters it: the employee, the three dates, the hours,
// the bonus and the tips; the window's figures are compared with the IRS rules
// before Save.
void PayrollYearJourneyTest::enterPaycheck(QDialog &window, size_t index)
{
    const PaycheckEntry &entry = payroll.paychecks()[index];
    const Employee &employee = payroll.employees()[size_t(entry.employee)];
    SCOPED_TRACE(QStringLiteral("%1 paid %2").arg(employee.firstName, entry.paid.toString(Qt::ISODate)).toStdString());
    choose(window, "cboEmployees", employee.firstName + QLatin1Char(' ') + employee.lastName);
    typeDate(window, "dtpStartDate", entry.start);
    typeDate(window, "dtpEndDate", entry.end);
    typeDate(window, "dtpPayrollDate", entry.paid);
    const std::pair<const char *, QString> typed[] = {{"txtHrsRegular", entry.regularHours},
                                                      {"txtHrsOT", entry.overtimeHours},
                                                      {"txtUDPay1Val", entry.bonus},
                                                      {"txtUDPay3Val", entry.tips}};
    // An empty entry leaves its field alone, so the value the window filled in by itself stands.
    for (const auto &[outlet, text] : typed) {
        if (!text.isEmpty())
            typeInto(window, QLatin1String(outlet), text);
    }

    // Read only after everything is typed, because both depend on the finished gross pay. These
    // two taxes are taken over as shown, not checked here; what is checked later is that the
    // returns add them up correctly.
    const TableTaxes taxes{shownAmount(window, "txtIncomeTax"), shownAmount(window, "txtStateIncomeTax")};
    const PaycheckFigures expected = payroll.figures(index, taxes);
    EXPECT_EQ(shownAmount(window, "txtTotalIncome"), expected.gross);
    EXPECT_EQ(shownAmount(window, "txtSSTax"), expected.socialSecurityTax);
    // The window shows the employee's regular and additional Medicare tax as one sum, while the
    // employer matches the regular part alone. With 198,000 of Medicare wages so far and 5,000 in
    // this paycheck, the regular tax is 72.50 and the additional 0.9 percent on the 3,000 above
    // 200,000 is 27.00: 99.50 for the employee, 72.50 for the employer.
    EXPECT_EQ(shownAmount(window, "txtMedicareTax"), expected.medicareTax + expected.additionalMedicareTax);
    EXPECT_EQ(shownAmount(window, "txtEmployerSocialSecurity"), expected.socialSecurityTax);
    EXPECT_EQ(shownAmount(window, "txtEmployerMedicare"), expected.medicareTax);
    const std::array<const char *, DeductionCount> amounts{"txtUD1Val", "txtUD2Val", "txtUD3Val", "txtUD4Val",
                                                           "txtUD5Val", "txtUD6Val", "txtUD7Val"};
    for (int d = 0; d < DeductionCount; ++d) {
        // The second condition brings in a deduction that is missing from the employee's starting
        // entries but is expected by now, such as state disability that begins with a move.
        if (!employee.deductions[size_t(d)].isEmpty() || expected.deductions[size_t(d)] != 0) {
            EXPECT_EQ(shownAmount(window, amounts[size_t(d)]), expected.deductions[size_t(d)]) << d;
        }
    }
    // The answer has to be waiting before Save is clicked, as the question comes up during the
    // click.
    if (entry.paid.year() != PayrollYear::year)
        alerts.answer(1); // "Save Anyway": the pay date is not in the tax tables' year
    clickOutlet<QPushButton>(window, "btnSave");
    expectSaved("paycheck");
    // Later paychecks of this employee need this one for their yearly limits. With 159,000 of
    // social security wages recorded, 1,200 is left of the 160,200 base, so a next paycheck of
    // 3,000 is taxed on 1,200 and gives 74.40. The expected figures are recorded, not those on
    // screen, so a wrong figure in the window does not spread into later expectations.
    payroll.record(index, expected);
}

// The semimonthly employees first, then the weekly ones, then the biweekly ones
// in two runs: up to Grace's move and after it. The company's pay frequency is
// set on the company page before each run, as the paycheck window takes it from there.
void PayrollYearJourneyTest::enterPaychecks()
{
    // Enters one group of paychecks in a single paycheck window. Going through them by rising
    // index keeps each employee's periods in order, which the year-to-date figures require. The
    // lambdas may capture by reference because menu opens and finishes the window before run
    // returns.
    const auto run = [this](Frequency frequency, const std::function<bool(const PaycheckEntry &)> &which) {
        setPayFrequency(frequency);
        windows.drive([&](QDialog &window) {
            for (size_t i = 0; i < payroll.paychecks().size(); ++i) {
                const PaycheckEntry &entry = payroll.paychecks()[i];
                if (payroll.employees()[size_t(entry.employee)].frequency == frequency && which(entry))
                    enterPaycheck(window, i);
            }
        });
        menu("New Check");
    };
    run(Frequency::Semimonthly, [](const PaycheckEntry &) { return true; });
    run(Frequency::Weekly, [](const PaycheckEntry &) { return true; });
    // The pay date decides, not the period: a paycheck for work in June that is paid in July
    // belongs to the second run and is withheld for the new state. The two conditions are exact
    // opposites, so no biweekly paycheck is left out or entered twice.
    run(Frequency::Biweekly, [](const PaycheckEntry &entry) { return entry.paid < PayrollYear::moveDay; });
    moveGrace();
    run(Frequency::Biweekly, [](const PaycheckEntry &entry) { return entry.paid >= PayrollYear::moveDay; });
}

// Opens Form 941 on the quarter, checks every line and Schedule B, and prints the
// return and, where due, Schedule B through the print panel.
void PayrollYearJourneyTest::check941(int quarter)
{
    SCOPED_TRACE("Form 941, quarter " + std::to_string(quarter));
    const Expected941 e = payroll.form941(quarter);
    const QString returnPdf = testOutputPath(QStringLiteral("year-941-q%1.pdf").arg(quarter));
    const QString schedulePdf = testOutputPath(QStringLiteral("year-941-q%1-schedule-b.pdf").arg(quarter));
    // Builds the actions for the window that asks which document to print. The pointer is copied
    // into the inner lambda, as it runs after this call has returned.
    const auto printChoice = [](const char *document) {
        return [document](QDialog &choice) {
            clickOutlet(choice, QLatin1String(document));
            clickOutlet(choice, "btnReturn");
        };
    };
    windows.drive([&](QDialog &window) {
        // The list counts from 0, the quarters from 1. The quarter is chosen before any field is
        // read.
        window.findChild<QComboBox *>("cboQuarter")->setCurrentIndex(quarter - 1);
        EXPECT_EQ(shownText(window, "numericTextBox_NumberOfEmployees"), QString::number(e.employees));
        EXPECT_EQ(shownAmount(window, "numericTextBox_Wages"), e.wages);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalIncomeTax"), e.incomeTax);
        EXPECT_FALSE(isOn(window, "checkBox_NoWagesSubjectToSocialSecurityOrMedicare"));
        EXPECT_EQ(shownAmount(window, "numericTextBox_TaxableSocialSecurityWages"), e.socialSecurityWages);
        EXPECT_EQ(shownAmount(window, "numericTextBox_SocialSecurityTax"), e.socialSecurityTax);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TaxableSocialSecurityTips"), e.tips);
        EXPECT_EQ(shownAmount(window, "numericTextBox_SocialSecurityTipsTax"), e.tipsTax);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TaxableMedicareWages"), e.medicareWages);
        EXPECT_EQ(shownAmount(window, "numericTextBox_MedicareTax"), e.medicareTax);
        EXPECT_EQ(shownAmount(window, "numericTextBox_AdditionalWages"), e.additionalWages);
        EXPECT_EQ(shownAmount(window, "numericTextBox_AddionalTax"), e.additionalTax);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalSocialSecurityAndMedicareTax"), e.line5e);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalTaxesBeforeAdjustments"), e.line6);
        // The form taxes the quarter's totals, while each paycheck's tax was rounded by itself.
        // Three paychecks of 33.33 withhold 2.07 each for social security, 6.21 in all, but half
        // of 12.4 percent of 99.99 is 6.20; this line takes up such cents.
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalAdjustments"), e.fractionsOfCents);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalTaxesAfterAdjustments"), e.line10);
        EXPECT_EQ(shownAmount(window, "numericTextBox_QualifiedTaxCredit"), 0);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalTaxAfterAdjustmentsAndCredit"), e.line12);
        EXPECT_EQ(shownAmount(window, "numericTextBox_TotalDepositsForThisQuarter"), 0);
        EXPECT_EQ(shownAmount(window, "numericTextBox_BalanceDue"), e.line12);
        EXPECT_EQ(shownText(window, "numericTextBox_Overpayment"), "");
        EXPECT_FALSE(isOn(window, "checkBox_Line10IsLessThan2500"));
        EXPECT_EQ(isOn(window, "checkBox_YouWereMonthlyDepositor"), !e.semiweekly);
        EXPECT_EQ(isOn(window, "checkBox_YouWereSemiWeeklyDepositor"), e.semiweekly);
        // The day may lie in an earlier quarter, so the note can be expected in a quarter without
        // such a day of its own. The pattern has no leading zeros.
        if (e.nextDayDepositDay) {
            const QString day = e.nextDayDepositDay->toString(QStringLiteral("M/d/yyyy"));
            EXPECT_TRUE(shownText(window, "lbDepositNote").startsWith("On " + day)) << day.toStdString();
        }
        const std::array<const char *, 3> months{"numericTextBox_TaxLiabilityMonth1",
                                                 "numericTextBox_TaxLiabilityMonth2",
                                                 "numericTextBox_TaxLiabilityMonth3"};
        for (size_t m = 0; m < months.size(); ++m)
            EXPECT_EQ(shownText(window, QLatin1String(months[m])),
                      e.semiweekly ? QString() : PayrollYear::text(e.months[m]))
                << "month " << m + 1;
        EXPECT_EQ(shownText(window, "numericTextBox_TaxLiabilityMonthsTotal"),
                  e.semiweekly ? QString() : PayrollYear::text(e.line12));

        // The cast holds because this window is opened by the Form 941 button below.
        const Form941Return printed = static_cast<Form941 &>(window).printedReturn();
        const Form941Period period(PayrollYear::year, quarter);
        // Goes through all slots, not just the days with a liability: a day missing from the map
        // is expected as 0, so an amount on a wrong day fails too. For a monthly depositor the map
        // is empty and no slot may hold an amount.
        for (int slot = 0; slot < Form941Period::SlotCount; ++slot) {
            const QDate day = period.dayOfSlot(slot);
            const ThisDayResult &value = printed.days[size_t(slot)];
            EXPECT_EQ(value.bIsEmpty ? 0 : value.dValue, e.days.value(day)) << day.toString(Qt::ISODate).toStdString();
        }

        // Nested inside the actions of the Form 941 window: the print button first asks for the
        // document, so each print needs its own choice prepared right before it.
        windows.drive(printChoice("radioButton_Form941"));
        printTo(window, returnPdf, 3);
        if (e.semiweekly) {
            windows.drive(printChoice("radioButton_ScheduleB"));
            printTo(window, schedulePdf, 1);
        }
    });
    clickOutlet<QPushButton>(*menu("Forms"), "f941forms");
    expectNoAlert();

    const QString text = printedText(returnPdf);
    expectPrints(text,
                 {e.wages, e.incomeTax, e.socialSecurityWages, e.socialSecurityTax, e.tips, e.tipsTax, e.medicareWages,
                  e.medicareTax, e.line5e, e.line6, e.line10, e.line12});
    // Looked for in print only when there are such wages; the window's fields were compared above
    // in either case.
    if (e.additionalWages > 0) {
        EXPECT_TRUE(printsAmount(text, e.additionalWages) && printsAmount(text, e.additionalTax));
    }
    if (!e.semiweekly)
        expectPrints(text, e.months);
    EXPECT_TRUE(renderPdfPages(returnPdf));
    // No Schedule B was printed for a monthly depositor, so there is no second PDF to read.
    if (!e.semiweekly)
        return;
    const QString schedule = printedText(schedulePdf);
    expectPrints(schedule, e.days);
    EXPECT_TRUE(printsAmount(schedule, e.line12));
    EXPECT_TRUE(renderPdfPages(schedulePdf));
}

void PayrollYearJourneyTest::check940()
{
    SCOPED_TRACE("Form 940");
    const Expected940 e = payroll.form940();
    const QString pdfPath = testOutputPath(QStringLiteral("year-940.pdf"));
    windows.drive([&](QDialog &window) {
        // The form has a box for each letter of the state. With several states both are blank, and
        // the joined text is empty like the expected one.
        EXPECT_EQ(shownText(window, QLatin1String(L::stateLetter1)) + shownText(window, QLatin1String(L::stateLetter2)),
                  e.state);
        EXPECT_EQ(isOn(window, "checkBox_part1_1b"), e.severalStates);
        EXPECT_EQ(isOn(window, "checkBox_part1_2"), e.creditReductionState);
        EXPECT_EQ(shownAmount(window, L::line3), e.line3);
        EXPECT_EQ(shownAmount(window, L::line4), e.line4);
        EXPECT_EQ(isOn(window, "checkBox_Part2_Exemption_FringeBenefits"), e.fringeBenefits);
        EXPECT_EQ(isOn(window, "checkBox_Part2_Exemption_DependentCare"), e.dependentCare);
        EXPECT_EQ(shownAmount(window, L::line5), e.line5);
        EXPECT_EQ(shownAmount(window, L::line6), e.line6);
        EXPECT_EQ(shownAmount(window, L::line7), e.line7);
        EXPECT_EQ(shownAmount(window, L::line8), e.line8);
        EXPECT_EQ(shownAmount(window, L::line9), 0);
        EXPECT_EQ(shownAmount(window, L::line10), 0);
        EXPECT_EQ(shownAmount(window, L::line11), e.line11);
        EXPECT_EQ(shownAmount(window, L::line12), e.line12);
        EXPECT_EQ(shownAmount(window, L::line13), 0);
        EXPECT_EQ(shownAmount(window, L::line14), e.line12);
        EXPECT_EQ(shownText(window, QLatin1String(L::line15)), "");
        for (size_t q = 0; q < 4; ++q)
            EXPECT_EQ(shownAmount(window, L::quarterLines[q]), e.quarters[q]) << "16" << char('a' + q);
        EXPECT_EQ(shownAmount(window, L::line17), e.line17);
        // Compares two expected figures with each other, not with the window: the year's tax split
        // over the four quarters must add up to the yearly tax, or the expectations themselves do
        // not hold together.
        EXPECT_EQ(e.line17, e.line12);
        printTo(window, pdfPath, 4);
    });
    clickOutlet<QPushButton>(*menu("Forms"), "f940forms");
    expectNoAlert();
    const QString text = printedText(pdfPath);
    expectPrints(text, {e.line3, e.line4, e.line5, e.line6, e.line7, e.line8, e.line11, e.line12, e.line17});
    EXPECT_TRUE(renderPdfPages(pdfPath));
}

// Each employee's W-2, shown in the window and printed on blank paper (copy B).
void PayrollYearJourneyTest::checkW2s()
{
    // The window stays open for the whole loop and is switched from employee to employee, so a
    // field left over from the one before would be caught by the comparisons with blank.
    windows.drive([&](QDialog &window) {
        for (int employee = 0; employee < int(payroll.employees().size()); ++employee) {
            const Employee &who = payroll.employees()[size_t(employee)];
            SCOPED_TRACE("W-2 of " + who.firstName.toStdString());
            const ExpectedW2 e = payroll.w2(employee);
            const QString &ssn = who.ssn;
            // The item has to match in full, number included. The check of the number that follows
            // shows that the form really changed to this employee.
            choose(window, "cboEmployee", QStringLiteral("%1 %2 (%3)").arg(who.firstName, who.lastName, ssn));
            EXPECT_EQ(shownText(window, "SocialSecurity"), ssn);
            EXPECT_EQ(shownAmount(window, "ntb_WAGES"), e.wages);
            EXPECT_EQ(shownAmount(window, "ntb_FITW"), e.incomeTax);
            EXPECT_EQ(shownAmount(window, "ntb_SoSW"), e.socialSecurityWages);
            EXPECT_EQ(shownAmount(window, "ntb_SoSTW"), e.socialSecurityTax);
            EXPECT_EQ(shownAmount(window, "ntb_MW"), e.medicareWages);
            EXPECT_EQ(shownAmount(window, "ntb_MTW"), e.medicareTax);
            EXPECT_EQ(shownAmount(window, "ntb_SST"), e.socialSecurityTips);
            EXPECT_EQ(shownAmount(window, "ntb_DCB"), e.dependentCare);
            // The four code and amount pairs of box 12. The entries follow the order of the
            // deductions, so an employee with both has D for the 401(k) in the first pair, W for
            // the HSA in the second, and the last two must be blank.
            const std::array<std::pair<const char *, const char *>, 4> box12{
                {{"tb_CA", "ntb_AA"}, {"tb_CB", "ntb_AB"}, {"tb_CC", "ntb_AC"}, {"tb_CD", "ntb_AD"}}};
            for (size_t i = 0; i < box12.size(); ++i) {
                const bool used = i < e.box12.size();
                EXPECT_EQ(shownText(window, QLatin1String(box12[i].first)), used ? e.box12[i].first : QString()) << i;
                EXPECT_EQ(shownText(window, QLatin1String(box12[i].second)),
                          used ? PayrollYear::text(e.box12[i].second) : QString())
                    << i;
            }
            // State disability is the one deduction set up for box 14, so the first entry is all
            // there is to compare.
            EXPECT_EQ(shownText(window, "Other141Txt"), e.box14.empty() ? QString() : e.box14[0].first);
            EXPECT_EQ(shownText(window, "Other141"),
                      e.box14.empty() ? QString() : PayrollYear::text(e.box14[0].second));
            EXPECT_EQ(isOn(window, "ck_RP"), e.retirementPlan);
            EXPECT_FALSE(isOn(window, "ck_SE"));
            EXPECT_FALSE(isOn(window, "ck_TPSP"));
            const std::array<std::array<const char *, 4>, 2> stateLines{
                {{"State1", "tb_SID1", "nb_SW1", "nb_SIT1"}, {"State2", "tb_SID2", "nb_SW2", "nb_SIT2"}}};
            // The form has two state lines, which is what Grace needs after her move from New York
            // to California. A third expected state would stop the W-2 checks here instead of
            // going unnoticed.
            ASSERT_LE(e.states.size(), stateLines.size());
            for (size_t i = 0; i < stateLines.size(); ++i) {
                const bool used = i < e.states.size();
                EXPECT_EQ(shownText(window, QLatin1String(stateLines[i][0])), used ? e.states[i].state : QString())
                    << i;
                EXPECT_EQ(shownText(window, QLatin1String(stateLines[i][1])), used ? e.states[i].stateId : QString())
                    << i;
                EXPECT_EQ(shownText(window, QLatin1String(stateLines[i][2])),
                          used ? PayrollYear::text(e.states[i].wages) : QString())
                    << i;
                EXPECT_EQ(shownText(window, QLatin1String(stateLines[i][3])),
                          used ? PayrollYear::text(e.states[i].incomeTax) : QString())
                    << i;
            }

            // Named by first name, so two employees with the same one would write to the same PDF.
            const QString pdfPath = testOutputPath(QStringLiteral("year-w2-%1.pdf").arg(who.firstName.toLower()));
            printTo(window, pdfPath, 1);
            const QString text = printedText(pdfPath);
            EXPECT_TRUE(text.contains(ssn));
            expectPrints(
                text,
                {e.wages, e.incomeTax, e.socialSecurityWages, e.socialSecurityTax, e.medicareWages, e.medicareTax});
            for (const ExpectedStateLine &line : e.states)
                EXPECT_TRUE(printsAmount(text, line.wages)) << line.state.toStdString();
            for (const auto &[code, amount] : e.box12)
                EXPECT_TRUE(printsAmount(text, amount)) << code.toStdString();
            EXPECT_TRUE(renderPdfPages(pdfPath));
        }
    });
    clickOutlet<QPushButton>(*menu("Forms"), "w2forms");
    // Exactly one message is expected for the whole visit, however many employees were shown; a
    // further alert fails the comparison. The list is cleared because checkW3 expects none.
    EXPECT_EQ(alerts.messages(), QStringList{"Attention"});
    alerts.clear();
}

void PayrollYearJourneyTest::checkW3()
{
    SCOPED_TRACE("W-3");
    // The totals over the W-2s of all employees, worked out from the same recorded paychecks.
    const ExpectedW3 e = payroll.w3();
    const QString pdfPath = testOutputPath(QStringLiteral("year-w3.pdf"));
    windows.drive([&](QDialog &window) {
        EXPECT_EQ(shownText(window, "lb_c"), QString::number(e.forms));
        EXPECT_EQ(shownText(window, "lb_e"), "95-4123456");
        EXPECT_EQ(shownText(window, "lb_f"), companyName);
        EXPECT_EQ(shownAmount(window, "lb_1"), e.wages);
        EXPECT_EQ(shownAmount(window, "lb_2"), e.incomeTax);
        EXPECT_EQ(shownAmount(window, "lb_3"), e.socialSecurityWages);
        EXPECT_EQ(shownAmount(window, "lb_4"), e.socialSecurityTax);
        EXPECT_EQ(shownAmount(window, "lb_5"), e.medicareWages);
        EXPECT_EQ(shownAmount(window, "lb_6"), e.medicareTax);
        EXPECT_EQ(shownAmount(window, "lb_7"), e.socialSecurityTips);
        EXPECT_EQ(shownAmount(window, "lb_8"), 0);
        EXPECT_EQ(shownAmount(window, "lb_10"), e.dependentCare);
        EXPECT_EQ(shownAmount(window, "lb_11"), 0);
        // Deferred compensation alone: the 401(k) amounts under code D count, the HSA amounts
        // under code W do not.
        EXPECT_EQ(shownAmount(window, "lb_12a"), e.deferredCompensation);
        EXPECT_EQ(isOn(window, "chkState"), e.severalStates);
        // With several states the form shows an "x" in place of a state and no state number; with
        // a single one, the company's own.
        EXPECT_EQ(shownText(window, "lb_151"), e.severalStates ? "x" : PayrollYear::companyState);
        EXPECT_EQ(shownText(window, "lb_152"), e.severalStates ? QString() : PayrollYear::companyStateId);
        EXPECT_EQ(shownAmount(window, "lb_16"), e.stateWages);
        EXPECT_EQ(shownAmount(window, "lb_17"), e.stateIncomeTax);
        EXPECT_EQ(shownText(window, "lb_Contact"), "Maria Lopez");
        printTo(window, pdfPath, 1);
    });
    clickOutlet<QPushButton>(*menu("Forms"), "w3forms");
    expectNoAlert();
    const QString text = printedText(pdfPath);
    expectPrints(text,
                 {e.wages, e.incomeTax, e.socialSecurityWages, e.socialSecurityTax, e.medicareWages, e.medicareTax,
                  e.socialSecurityTips, e.dependentCare, e.deferredCompensation, e.stateWages, e.stateIncomeTax});
    EXPECT_TRUE(renderPdfPages(pdfPath));
}

// The order is fixed: employees need the deductions that setUpCompany ends with, paychecks need
// the employees, and the returns need all paychecks recorded. The checks of the returns enter
// nothing new, so they could run in another order.
TEST_F(PayrollYearJourneyTest, AYearOfPaychecksGivesTheReturnsTheIrsInstructionsAskFor)
{
    setUpCompany();
    addEmployees();
    enterPaychecks();
    for (int quarter = 1; quarter <= 4; ++quarter)
        check941(quarter);
    check940();
    checkW2s();
    checkW3();
}

} // namespace
