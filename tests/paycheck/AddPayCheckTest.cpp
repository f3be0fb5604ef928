#include "paycheck/windows/AddPayCheck.h"
#include "platform/Notifications.h"
#include "store/CompanyColumns.h"
#include "store/CompanyDatabase.h"
#include "store/Globals.h"
#include "store/TaxDatabase.h"
#include "support/CompanyFixture.h"
#include "support/FaultFixtures.h"
#include "support/RecordedPages.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"
#include "tax/PayrollCalcs.h"
#include "widgets/InvalidFieldColor.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

class AddPayCheckTest : public CompanyFixture
{
public:
    // A biweekly company with one hourly employee at 19.22 an hour.
    void hourlyCompany() const
    {
        setPayFrequency(QStringLiteral("Biweekly"));
        EmployeeRecord ann;
        ann.hourlyRate = QStringLiteral("19.22");
        addEmployee(ann);
    }

    std::unique_ptr<AddPayCheck> open()
    {
        auto window = std::make_unique<AddPayCheck>();
        window->show();
        return window;
    }

    static QLineEdit *field(AddPayCheck &window, const char *name)
    {
        auto *found = window.findChild<QLineEdit *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types into the field as a user does: select what is there, type, press Return.
    static void type(AddPayCheck &window, const char *name, const QString &typed)
    {
        typeInto(window, QLatin1String(name), typed);
    }

    static void click(AddPayCheck &window, const char *name) { clickOutlet<QPushButton>(window, QLatin1String(name)); }

    DataTable history() const
    {
        return query(QStringLiteral("SELECT CheckNo, S118, S111, S109, S110, S122, S100 FROM T105"));
    }

    PostCounter posted{Notifications::updatePayCheckList};
};

TEST_F(AddPayCheckTest, WithoutAnActiveEmployeeTheWindowSaysSoReadsNoRowAndCloses)
{
    EmployeeRecord gone;
    gone.terminated = true;
    addEmployee(gone);
    run(QStringLiteral("INSERT INTO T108 (SSN, FName) VALUES ('999-99-9999', 'Last opening')"));

    auto window = open();
    ASSERT_EQ(alerts.messages(), QStringList{"No Active Employee"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "There is no active employee. Please add employee!");
    EXPECT_EQ(window->selectedRow(), nullptr);
    EXPECT_EQ(window->findChild<QComboBox *>("cboEmployees")->count(), 0);
    EXPECT_EQ(query(QStringLiteral("SELECT FName FROM T108")).cell(0, 0).text(), "Last opening");
    QTest::qWait(1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AddPayCheckTest, TwoEmployeesOfOneNameEachShowTheirOwnRow)
{
    addEmployee({});
    EmployeeRecord twin;
    twin.ssn = QStringLiteral("222-22-2222");
    addEmployee(twin);
    auto window = open();
    auto *employees = window->findChild<QComboBox *>("cboEmployees");
    ASSERT_EQ(employees->count(), 2);
    EXPECT_EQ(employees->itemText(1), "Ann Baker");
    const QString first = shownText(*window, "txtSSN");
    QTest::keyClick(employees, Qt::Key_Down);
    EXPECT_NE(shownText(*window, "txtSSN"), first);
}

TEST_F(AddPayCheckTest, HelpOpensThePaycheckPageAndTheNotesExplainTheForm)
{
    addEmployee({});
    const RecordedPages pages;
    auto window = open();
    click(*window, "H8");
    click(*window, "H1");

    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses()[0].endsWith("/mac_payroll_software/paycheck-add-print-mac.asp?s=BrindlewayMac"));
    ASSERT_EQ(alerts.messages(), QStringList{"Reset Check Number"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "If you need to edit check number, check \"Enable Tax Manual Input\" option box at the bottom of "
              "this screen.");
}

TEST_F(AddPayCheckTest, ACompanyFileLockedAtOpeningIsReportedAndTheLastRowsStay)
{
    addEmployee({});
    run(QStringLiteral("INSERT INTO T108 (SSN, FName) VALUES ('999-99-9999', 'Last opening')"));
    const ShortBusyTimeout shortWait;
    std::unique_ptr<SQLiteDatabase> other = openDatabase(path());
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    auto window = open();
    other->execute(QStringLiteral("ROLLBACK"));

    ASSERT_EQ(alerts.messages(), QStringList{"Company File Error"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("locked"));
    EXPECT_EQ(window->selectedRow(), nullptr);
    EXPECT_EQ(query(QStringLiteral("SELECT FName FROM T108")).cell(0, 0).text(), "Last opening");
    QTest::qWait(1);
    EXPECT_FALSE(window->isVisible());
}

// Tried as a new user would: a back-up tool holds the company file for a
// second while the paycheck window opens; the window waits and then works.
TEST_F(AddPayCheckTest, ACompanyFileHeldByAnotherProgramForASecondIsWaitedFor)
{
    addEmployee({});
    const OutsideWrites outside;
    QProcess holder;
    holder.start(QStringLiteral(BRINDLEWAY_HOLD_LOCK), {path(), QStringLiteral("1000")});
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readLine().trimmed(), "locked");

    auto window = open();

    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(", ").toStdString();
    EXPECT_EQ(window->findChild<QComboBox *>("cboEmployees")->count(), 1);
    EXPECT_EQ(shownText(*window, "txtSSN"), "111-11-1111");
    QTest::qWait(1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(outside.changes(), QStringList{path()}); // the window's working rows, in the company file
}

// A file that is no company file is said to be one, never taken for a company without employees.
TEST_F(AddPayCheckTest, AFileThatIsNoCompanyFileIsSaidSoNeverNoActiveEmployee)
{
    db.reset();
    for (const QByteArray &content : {QByteArray(), QByteArray("Dear Sir,\n").repeated(100)}) {
        SCOPED_TRACE(content.left(10).toStdString());
        writeFile(path(), content);
        const OutsideWrites outside;
        alerts.clear();

        auto window = open();

        ASSERT_EQ(alerts.messages(), QStringList{"Company File Error"});
        EXPECT_TRUE(alerts.alerts()[0].informativeText.endsWith("The file " + path()
                                                                + " is not a company file of this program."))
            << alerts.alerts()[0].informativeText.toStdString();
        EXPECT_EQ(readFile(path()), content);
        EXPECT_EQ(outside.changes(), QStringList());
    }
}

// Read-only, the file or its folder needs another remedy than a lock: the message says which.
TEST_F(AddPayCheckTest, AReadOnlyCompanyFileOrFolderIsToldApartFromALock)
{
    addEmployee({});
    db.reset();
    const QString folder = QFileInfo(path()).path();
    const std::pair<QString, QString> cases[] = {
        {path(), "The company file " + path() + " is read-only; allow changes to it and try again."},
        {folder,
         "The company folder " + folder
             + " is read-only, and changing a company file needs a folder that "
               "can be written; allow changes to the folder and try again."},
    };
    for (const auto &[readOnly, advice] : cases) {
        SCOPED_TRACE(readOnly.toStdString());
        const QByteArray before = readFile(path());
        const OutsideWrites outside;
        alerts.clear();
        {
            const FilePermissionsBind permissionsBind;
            const ReadOnlyPath readOnlyPath(readOnly);
            auto window = open();
        }
        ASSERT_EQ(alerts.messages(), QStringList{"Company File Error"});
        EXPECT_TRUE(alerts.alerts()[0].informativeText.endsWith(advice))
            << alerts.alerts()[0].informativeText.toStdString();
        EXPECT_FALSE(alerts.alerts()[0].informativeText.contains("Another program"));
        EXPECT_EQ(readFile(path()), before);
        EXPECT_EQ(outside.changes(), QStringList());
    }
    // Changes allowed again, the next opening works.
    alerts.clear();
    auto window = open();
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(", ").toStdString();
    EXPECT_EQ(window->findChild<QComboBox *>("cboEmployees")->count(), 1);
}

TEST_F(AddPayCheckTest, TheFirstOpeningPresetsThePeriodFromThePayFrequency)
{
    addEmployee({});
    enableDeduction(1, true, true, false, 1500);
    auto window = open();
    EXPECT_EQ(shownText(*window, "label23"), "1500.0");
    EXPECT_EQ(shownText(*window, "lbUD1"), "Health Insurance  ($)");
    EXPECT_EQ(window->findChild<QDateTimeEdit *>("dtpStartDate")->dateTime(),
              QDateTime(QDate(2023, 3, 9), QTime(15, 20, 31)));
    EXPECT_EQ(window->findChild<QDateTimeEdit *>("dtpEndDate")->dateTime(),
              QDateTime(QDate(2023, 3, 15), QTime(15, 20, 31)));
    EXPECT_EQ(shownText(*window, "txtPayperiodDesc"), "Weekly");
    EXPECT_EQ(shownText(*window, "txtMemo"), "Pay Check");
    EXPECT_EQ(shownText(*window, "txtCheckNo"), "1001");
    EXPECT_FALSE(field(*window, "txtCheckNo")->isEnabled());
    EXPECT_FALSE(field(*window, "txtIncomeTax")->isEnabled());
    const DataTable rows = query(QStringLiteral("SELECT DateStartPeriod, DateEndPeriod FROM T108"));
    EXPECT_EQ(rows.cell(0, 0).text(), "2023-03-09 15:20:31");
    EXPECT_EQ(rows.cell(0, 1).text(), "2023-03-15 15:20:31");
}

TEST_F(AddPayCheckTest, HoursEnteredShowTheEngineFiguresAndSaveStoresThePaycheck)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "50");

    EXPECT_EQ(shownText(*window, "txtPayRegular"), "961.0");
    EXPECT_EQ(shownText(*window, "txtTotalIncome"), "961.0");
    // Biweekly, single, 2020 Form W-4, no adjustments, Texas: the published 2023 answers.
    EXPECT_EQ(shownText(*window, "txtIncomeTax"), "42.94");
    EXPECT_EQ(shownText(*window, "txtSSTax"), "59.58");
    EXPECT_EQ(shownText(*window, "txtMedicareTax"), "13.93");
    EXPECT_EQ(shownText(*window, "txtStateIncomeTax"), "0.0");
    EXPECT_EQ(shownText(*window, "lbNetPay"), "844.55");

    // The engine's own figures for the row the window calculated.
    const auto taxTables = openTaxDatabase();
    PayrollCalcs engine(db.get(), taxTables.get());
    engine.row = *window->selectedRow();
    engine.mYTDDate = window->findChild<QDateTimeEdit *>("dtpEndDate")->dateTime();
    engine.mYTDYear = 2023;
    engine.loadEmployeeData();
    const double federal = engine.federalIncomeTax(2023, 961.0);
    const double socialSecurity = engine.socialSecurityTax(2023, 961.0);
    const double medicare = engine.medicareTax(2023, 961.0);
    EXPECT_EQ(shownText(*window, "txtIncomeTax"), Cell(federal).text());
    EXPECT_EQ(shownText(*window, "txtSSTax"), Cell(socialSecurity).text());
    EXPECT_EQ(shownText(*window, "txtMedicareTax"), Cell(medicare).text());

    click(*window, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The payroll data is saved.");
    const DataTable saved = history();
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.cell(0, 0).text(), "1001");
    EXPECT_EQ(saved.cell(0, 1).text(), "961.0");
    EXPECT_EQ(saved.cell(0, 2).text(), "42.94");
    EXPECT_EQ(saved.cell(0, 5).text(), "844.55");
    EXPECT_EQ(saved.cell(0, 6).text(), "50.0");
    EXPECT_EQ(nextNumber(), "1002");
    EXPECT_EQ(shownText(*window, "txtCheckNo"), "1002");
    EXPECT_FALSE(window->findChild<QPushButton *>("btnSave")->isEnabled());
    EXPECT_EQ(posted.count, 1);
}

// An annual salary is bounded as a figure of the year, not of one paycheck:
// 1,250,000.00 a year, paid monthly, after 210,000 of Medicare wages this year:
// 104,166.66 a month, 1.45% Medicare 1,510.42 and 0.9% more on all of it,
// 937.50; social security stopped at its wage base.
TEST_F(AddPayCheckTest, AMillionDollarSalarySavesWithTheAdditionalMedicareTax)
{
    setPayFrequency(QStringLiteral("Monthly"));
    EmployeeRecord ann;
    ann.salaried = true;
    ann.annualSalary = QStringLiteral("52000");
    addEmployee(ann);
    run(QStringLiteral("INSERT INTO T105 (SSN, CheckNo, DateEndPeriod, DateSubmitted, S118, S119, S120, S121, S109, "
                       "EmployerSocialSecurity) VALUES ('111-11-1111', 900, '2023-02-28 12:00:00', "
                       "'2023-02-28 12:00:00', 210000, 210000, 210000, 160200, 9932.40, 9932.40)"));
    auto window = open();
    type(*window, "txtSalaryAnnual", "1250000.00");

    EXPECT_FALSE(field(*window, "txtSalaryAnnual")->styleSheet().contains(invalidFieldColor().name()));
    EXPECT_EQ(shownText(*window, "txtPaySalary"), "104166.66");
    EXPECT_EQ(shownText(*window, "txtSSTax"), "0.0");
    EXPECT_EQ(shownText(*window, "txtMedicareTax"), "2447.92");
    EXPECT_EQ(shownText(*window, "txtEmployerMedicare"), "1510.42");

    click(*window, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Saved!"});
    const DataTable saved = query(QStringLiteral("SELECT F102, S104, S110 FROM T105 WHERE CheckNo <> 900"));
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.cell(0, 0).text(), "1250000.0");
    EXPECT_EQ(saved.cell(0, 1).text(), "104166.66");
    EXPECT_EQ(saved.cell(0, 2).text(), "2447.92");
}

// Above 131,072 a paycheck keeps its cent from the screen to the saved row:
// 3,730,000 a year is 310,833.32 a month (single precision held 310,833.3125).
// Single: 310,833.32 x 12 - 8,600 = 3,721,399.84: 174,238.25 + 37% x
// 3,138,024.84, / 12; social security on the 160,200 base; Medicare 1.45% and
// 0.9% of the 110,833.32 above 200,000.
TEST_F(AddPayCheckTest, APaycheckAbove131072IsShownAndSavedToTheCent)
{
    setPayFrequency(QStringLiteral("Monthly"));
    EmployeeRecord ann;
    ann.salaried = true;
    ann.annualSalary = QStringLiteral("3730000");
    addEmployee(ann);
    auto window = open();
    EXPECT_EQ(shownText(*window, "txtPaySalary"), "310833.32");
    EXPECT_EQ(shownText(*window, "txtTotalIncome"), "310833.32");

    click(*window, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Saved!"});
    const DataTable saved = query(QStringLiteral("SELECT S104, S118, S119, S111, S109, S110 FROM T105"));
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.cell(0, 0).text(), "310833.32");
    EXPECT_EQ(saved.cell(0, 1).text(), "310833.32");
    EXPECT_EQ(saved.cell(0, 2).text(), "310833.32");
    EXPECT_EQ(saved.cell(0, 3).text(), "111275.62");
    EXPECT_EQ(saved.cell(0, 4).text(), "9932.4");
    EXPECT_EQ(saved.cell(0, 5).text(), "5504.58");
}

TEST_F(AddPayCheckTest, SavingAgainOverwritesAndCountsTheSavedPaycheckOnce)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "50");
    click(*window, "btnSave");
    alerts.clear();

    click(*window, "btnCalc");
    // The saved paycheck of the same period end is the one a save replaces.
    EXPECT_EQ(shownText(*window, "txtTotalIncomeYTD"), "961.0");
    EXPECT_EQ(shownText(*window, "txtSSTaxYTD"), "59.58");

    alerts.answer(1); // Overwrite Check
    click(*window, "btnSave");
    EXPECT_EQ(alerts.messages(),
              (QStringList{"The check with ending date 2023-03-15 exists. Do you want to overwrite the existing check?",
                           "Saved!"}));
    const DataTable saved = history();
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.cell(0, 0).text(), "1002");
    EXPECT_EQ(nextNumber(), "1003");
}

struct Refusal {
    const char *name;
    std::function<void(AddPayCheck &)> enter;
    const char *message;
    const char *keptField; // a field whose typed text must survive
    const char *keptText;
    const char *largest = "999999.99"; // of an invalid entry; 99999999.99 for a figure of the year
};

// The case's name, for readable test lines.
void PrintTo(const Refusal &refusal, std::ostream *out)
{
    *out << refusal.name;
}

class AddPayCheckRefusal : public AddPayCheckTest, public ::testing::WithParamInterface<Refusal>
{ };

TEST_P(AddPayCheckRefusal, ShowsTheMessageKeepsTheEntryAndSavesNothing)
{
    hourlyCompany();
    run(QStringLiteral("INSERT INTO T105 (SSN, CheckNo, DateEndPeriod) VALUES ('555-55-5555', 1001, "
                       "'2023-01-06 12:00:00')"));
    auto window = open();
    type(*window, "txtHrsRegular", "50");
    GetParam().enter(*window);
    click(*window, "btnSave");

    ASSERT_EQ(alerts.messages(), QStringList{QLatin1String(GetParam().message)});
    EXPECT_EQ(shownText(*window, GetParam().keptField), QLatin1String(GetParam().keptText));
    if (GetParam().message == std::string("Invalid Entry")) {
        EXPECT_TRUE(field(*window, GetParam().keptField)->styleSheet().contains(invalidFieldColor().name()));
        EXPECT_TRUE(alerts.alerts()[0].informativeText.endsWith(
            QStringLiteral("must be a number from 0 to %1. Please correct it.").arg(GetParam().largest)));
    }
    EXPECT_EQ(history().rowCount(), 1);
    EXPECT_EQ(nextNumber(), "1001");
    EXPECT_EQ(posted.count, 0);
    EXPECT_TRUE(window->findChild<QPushButton *>("btnSave")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, AddPayCheckRefusal,
    ::testing::Values(Refusal{"NegativeHours", [](AddPayCheck &w) { pasteInto(w, "txtHrsRegular", "-5"); },
                              "Invalid Entry", "txtHrsRegular", "-5"},
                      Refusal{"HugeRate", [](AddPayCheck &w) { AddPayCheckTest::type(w, "txtPayHourly", "5000000"); },
                              "Invalid Entry", "txtPayHourly", "5000000"},
                      Refusal{"SalaryAboveAHundredMillion",
                              [](AddPayCheck &w) { AddPayCheckTest::type(w, "txtSalaryAnnual", "100000000"); },
                              "Invalid Entry", "txtSalaryAnnual", "100000000", "99999999.99"},
                      Refusal{"StartAfterEnd",
                              [](AddPayCheck &w) {
                                  w.findChild<QDateTimeEdit *>("dtpStartDate")
                                      ->setDateTime(QDateTime(QDate(2023, 3, 20), QTime(9, 0)));
                              },
                              "Check Date Error", "txtHrsRegular", "50"},
                      Refusal{"UsedCheckNumber",
                              [](AddPayCheck &w) {
                                  QTest::mouseClick(w.findChild<QCheckBox *>("ckManualInput"), Qt::LeftButton);
                                  AddPayCheckTest::type(w, "txtCheckNo", "1001");
                              },
                              "Duplicate check number error", "txtCheckNo", "1001"},
                      Refusal{"EmptyCheckNumber",
                              [](AddPayCheck &w) {
                                  QTest::mouseClick(w.findChild<QCheckBox *>("ckManualInput"), Qt::LeftButton);
                                  AddPayCheckTest::field(w, "txtCheckNo")->clear();
                              },
                              "Duplicate check number error", "txtHrsRegular", "50"}),
    RowName());

TEST_F(AddPayCheckTest, LettersAreNotTakenIntoANumberField)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "4x0");
    EXPECT_EQ(shownText(*window, "txtHrsRegular"), "40");
    EXPECT_EQ(shownText(*window, "txtPayRegular"), "768.8");
    type(*window, "txtPayHourly", "19.25000");
    EXPECT_EQ(shownText(*window, "txtPayHourly"), "19.25");
}

TEST_F(AddPayCheckTest, ACalendarPicksTheDayAndAClickElsewhereClosesTheOthers)
{
    addEmployee({});
    auto window = open();
    auto *payDateButton = window->findChild<QToolButton *>("calendarButton1");
    auto *endButton = window->findChild<QToolButton *>("calendarButton3");
    auto *payDatePopup = window->findChild<QCalendarWidget *>("popupCalendar1");
    auto *endPopup = window->findChild<QCalendarWidget *>("popupCalendar3");

    QTest::mouseClick(payDateButton, Qt::LeftButton);
    QTest::mouseClick(payDateButton, Qt::LeftButton);
    EXPECT_FALSE(payDatePopup->isVisible());

    QTest::mouseClick(payDateButton, Qt::LeftButton);
    ASSERT_TRUE(payDatePopup->isVisible());
    payDatePopup->setSelectedDate(QDate(2023, 3, 17));
    Q_EMIT payDatePopup->clicked(QDate(2023, 3, 17));
    EXPECT_FALSE(payDatePopup->isVisible());
    EXPECT_EQ(window->findChild<QDateTimeEdit *>("dtpPayrollDate")->dateTime(),
              QDateTime(QDate(2023, 3, 17), QTime(15, 20, 31)));

    QTest::mouseClick(payDateButton, Qt::LeftButton);
    QTest::mouseClick(endButton, Qt::LeftButton);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(payDatePopup->isVisible());
    EXPECT_FALSE(endPopup->isVisible());
    EXPECT_EQ(window->findChild<QDateTimeEdit *>("dtpEndDate")->date(), QDate(2023, 3, 15));
}

// The year-to-date sums cannot be read while another program holds the file:
// nothing is calculated from the failed read, and nothing is saved.
TEST_F(AddPayCheckTest, ACompanyFileLockedByAnotherProgramStopsTheCalculationAndKeepsTheForm)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "50");
    const ShortBusyTimeout shortWait;
    std::unique_ptr<SQLiteDatabase> other = openDatabase(path());
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    click(*window, "btnSave");
    other->execute(QStringLiteral("ROLLBACK"));

    ASSERT_EQ(alerts.messages(), QStringList{"Calculation Error"});
    EXPECT_FALSE(window->findChild<QPushButton *>("btnSave")->isEnabled());
    EXPECT_EQ(shownText(*window, "txtHrsRegular"), "50");
    EXPECT_EQ(shownText(*window, "txtCheckNo"), "1001");
    EXPECT_EQ(history().rowCount(), 0);
    EXPECT_EQ(nextNumber(), "1001");
}

TEST_F(AddPayCheckTest, EachEmployeeKeepsTheEntriesMadeForThem)
{
    addEmployee({});
    EmployeeRecord bob;
    bob.firstName = QStringLiteral("Bob");
    bob.ssn = QStringLiteral("222-22-2222");
    bob.hourlyRate = QStringLiteral("10");
    addEmployee(bob);
    auto window = open();
    auto *employees = window->findChild<QComboBox *>("cboEmployees");
    ASSERT_EQ(employees->count(), 2);
    EXPECT_EQ(employees->itemText(0), "Ann Baker");

    type(*window, "txtHrsRegular", "10");
    EXPECT_EQ(shownText(*window, "txtPayRegular"), "200.0");
    type(*window, "txtSSPayback", "5");
    QTest::keyClick(employees, Qt::Key_Down);
    EXPECT_EQ(shownText(*window, "txtSSN"), "222-22-2222");
    EXPECT_EQ(shownText(*window, "txtPayRegular"), "0.0");
    EXPECT_EQ(shownText(*window, "txtSSPayback"), "0");
    QTest::keyClick(employees, Qt::Key_Up);
    EXPECT_EQ(shownText(*window, "txtHrsRegular"), "10");
    EXPECT_EQ(shownText(*window, "txtPayRegular"), "200.0");
}

TEST_F(AddPayCheckTest, ManualTaxModeTakesTheTypedTaxes)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "50");
    QTest::mouseClick(window->findChild<QCheckBox *>("ckManualInput"), Qt::LeftButton);
    EXPECT_TRUE(field(*window, "txtIncomeTax")->isEnabled());
    EXPECT_TRUE(field(*window, "txtCheckNo")->isEnabled());
    EXPECT_EQ(shownText(*window, "lbNetPay"), "844.55"); // no figure changes until the next refresh

    type(*window, "txtIncomeTax", "10");
    EXPECT_EQ(shownText(*window, "txtIncomeTax"), "10");
    EXPECT_EQ(shownText(*window, "lbNetPay"), "877.49");
}

} // namespace

// What the clerk does after typing the overtime rate, before clicking the hours.
struct Between {
    const char *name;
    std::function<void(AddPayCheck &)> act;
};

// The case's name, for readable test lines.
void PrintTo(const Between &between, std::ostream *out)
{
    *out << between.name;
}

class AddPayCheckFocus : public AddPayCheckTest, public ::testing::WithParamInterface<Between>
{ };

// Clicks the field (which the window, being active, gives the focus), selects
// what it holds with the keyboard and types, as a user does.
void clickAndType(AddPayCheck &window, const char *name, const QString &typed)
{
    auto *target = window.findChild<QLineEdit *>(QLatin1String(name));
    ASSERT_NE(target, nullptr) << name;
    QTest::mouseClick(target, Qt::LeftButton);
    ASSERT_TRUE(target->hasFocus()) << name;
    QTest::keySequence(target, QKeySequence::SelectAll);
    QTest::keyClicks(target, typed);
}

TEST_P(AddPayCheckFocus, TheFieldClickedKeepsTheFocusAndTheTypedHoursThroughTheRefresh)
{
    hourlyCompany();
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    type(*window, "txtHrsRegular", "10");
    const double before = shownText(*window, "txtTotalIncome").toDouble();

    clickAndType(*window, "txtOTMultiplier", "40");
    GetParam().act(*window);
    clickAndType(*window, "txtHrsOT", "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(QApplication::focusWidget(), field(*window, "txtHrsOT"));
    EXPECT_EQ(shownText(*window, "txtHrsOT"), "5");
    EXPECT_EQ(shownText(*window, "txtTotalIncome").toDouble(), before + 200.0);
}

INSTANTIATE_TEST_SUITE_P(Clerk, AddPayCheckFocus,
                         ::testing::Values(Between{"NothingElse", [](AddPayCheck &) {}},
                                           Between{"ReturnInTheRate",
                                                   [](AddPayCheck &w) {
                                                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                                       EXPECT_EQ(QApplication::focusWidget(),
                                                                 AddPayCheckTest::field(w, "txtOTMultiplier"));
                                                   }},
                                           Between{"ADateFieldVisited",
                                                   [](AddPayCheck &w) {
                                                       auto *date = w.findChild<QDateTimeEdit *>("dtpEndDate");
                                                       QTest::mouseClick(date, Qt::LeftButton);
                                                       EXPECT_TRUE(date->hasFocus());
                                                   }}),
                         RowName());

TEST_F(AddPayCheckTest, TabGoesAlongTheRowsAndPassesTheComputedFiguresBy)
{
    hourlyCompany();
    auto window = open();
    QWidget *from = field(*window, "txtPayHourly");
    EXPECT_EQ(from->nextInFocusChain(), field(*window, "txtHrsRegular"));
    EXPECT_EQ(field(*window, "txtPayRegular")->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(field(*window, "txtPayRegular")->hasFrame());
    EXPECT_TRUE(field(*window, "txtHrsRegular")->hasFrame());
}

TEST_F(AddPayCheckTest, ASalariedEmployeeSeesTheSalaryCaption)
{
    EmployeeRecord salaried;
    salaried.salaried = true;
    salaried.annualSalary = QStringLiteral("50000");
    addEmployee(salaried);
    auto window = open();
    auto *salary = window->findChild<QLabel *>("lbSalary");
    ASSERT_NE(salary, nullptr);
    EXPECT_TRUE(salary->isVisible());
    EXPECT_EQ(salary->text(), "Salary");
}

struct Pasted {
    const char *name;
    const char *text;
    const char *shown; // the hours field after the paste and Return
    bool markedAfterReturn;
};

// The case's name, for readable test lines.
void PrintTo(const Pasted &pasted, std::ostream *out)
{
    *out << pasted.name;
}

class AddPayCheckPaste : public AddPayCheckTest, public ::testing::WithParamInterface<Pasted>
{ };

// A paste refused whole leaves 40 hours and marks the field until Return
// calculates them; a number out of range is taken and stays marked.
TEST_P(AddPayCheckPaste, PastedHoursMeetTheTypedRuleAndARefusedOneIsMarkedAtOnce)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "40");
    pasteOver(*window, "txtHrsRegular", QLatin1String(GetParam().text));
    QLineEdit *hours = field(*window, "txtHrsRegular");
    const bool refusedWhole = hours->text() == QLatin1String("40");
    EXPECT_EQ(refusedWhole, QLatin1String(GetParam().shown) == QLatin1String("40"));
    EXPECT_EQ(hours->styleSheet().contains(invalidFieldColor().name()), refusedWhole);
    QTest::keyClick(hours, Qt::Key_Return);

    EXPECT_EQ(hours->text(), QLatin1String(GetParam().shown));
    EXPECT_EQ(hours->styleSheet().contains(invalidFieldColor().name()), GetParam().markedAfterReturn);
    EXPECT_TRUE(alerts.messages().isEmpty());
    EXPECT_EQ(shownText(*window, "txtTotalIncome") == QLatin1String("768.8"), refusedWhole);
}

INSTANTIATE_TEST_SUITE_P(
    Clerk, AddPayCheckPaste,
    ::testing::Values(Pasted{"Exponent", "1e9", "40", false}, Pasted{"NotANumber", "nan", "40", false},
                      Pasted{"Infinity", "inf", "40", false}, Pasted{"Hexadecimal", "0x1A", "40", false},
                      Pasted{"Negative", "-5", "-5", true}, Pasted{"TooMany", "5000000", "5000000", true},
                      Pasted{"Plain", "12.50", "12.5", false}),
    RowName());

const QString closeQuestion = QStringLiteral("Are you sure you want to close without saving?");

TEST_F(AddPayCheckTest, EscapeAfterTypingAsksAndCancelKeepsTheEntries)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "40");

    QTest::keyClick(window.get(), Qt::Key_Escape); // "Cancel"
    ASSERT_EQ(alerts.messages(), QStringList{closeQuestion});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "Clicking \"Don't Save\" will cause current inputed data to be lost.");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownText(*window, "txtHrsRegular"), "40");

    alerts.answer(1); // "Don't Save"
    window->close();  // the title-bar close
    EXPECT_EQ(alerts.messages(), (QStringList{closeQuestion, closeQuestion}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(history().rowCount(), 0);
}

TEST_F(AddPayCheckTest, EscapeWithNothingTypedOrAllSavedClosesWithoutAsking)
{
    hourlyCompany();
    auto untouched = open();
    QTest::keyClick(untouched.get(), Qt::Key_Escape);
    EXPECT_FALSE(untouched->isVisible());

    auto saved = open();
    type(*saved, "txtHrsRegular", "40");
    click(*saved, "btnSave");
    QTest::keyClick(saved.get(), Qt::Key_Escape);
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_FALSE(saved->isVisible());
}

TEST_F(AddPayCheckTest, EscapeClosesAnOpenCalendarFirst)
{
    addEmployee({});
    auto window = open();
    clickOutlet<QToolButton>(*window, QStringLiteral("calendarButton1"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->findChild<QCalendarWidget *>("popupCalendar1")->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(alerts.messages().isEmpty());
}

TEST_F(AddPayCheckTest, AScreenReaderCanNameEveryControl)
{
    hourlyCompany();
    auto window = open();
    EXPECT_EQ(controlsWithoutAccessibleName(*window), "");
    const std::pair<const char *, const char *> names[] = {{"calendarButton1", "Pay date calendar"},
                                                           {"H3", "Earnings help"},
                                                           {"txtHrsOT", "Overtime Hours"},
                                                           {"txtUD2Input", "Deduction 2 Input"},
                                                           {"txtSSTaxYTD", "Social Security YTD"},
                                                           {"btnSave", "Save"},
                                                           {"dtpEndDate", "Period End"}};
    for (const auto &[outlet, name] : names) {
        auto *control = window->findChild<QWidget *>(QLatin1String(outlet));
        ASSERT_NE(control, nullptr) << outlet;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), QLatin1String(name))
            << outlet;
    }
}

TEST_F(AddPayCheckTest, APopupCalendarTakesTheDayChosenWithTheKeyboardOnReturn)
{
    addEmployee({});
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    clickOutlet<QToolButton>(*window, QStringLiteral("calendarButton3"));
    auto *popup = window->findChild<QCalendarWidget *>("popupCalendar3");
    ASSERT_TRUE(popup->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(window->findChild<QDateTimeEdit *>("dtpEndDate")->date(), QDate(2023, 3, 16));
    EXPECT_TRUE(window->isVisible());
}

enum class DateStart { WholeDate, Month };

struct TypedDate {
    const char *name;
    DateStart selected;
    std::function<void(QDateTimeEdit *)> enter;
    QDate expected; // invalid: refused, the date stays 03/15/2023
};

// The case's name, for readable test lines.
void PrintTo(const TypedDate &typed, std::ostream *out)
{
    *out << typed.name;
}

class AddPayCheckDate : public AddPayCheckTest, public ::testing::WithParamInterface<TypedDate>
{ };

TEST_P(AddPayCheckDate, AWholeDateTypedOrPastedIsTakenWholeOrRefusedVisibly)
{
    addEmployee({});
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *end = window->findChild<QDateTimeEdit *>("dtpEndDate");
    end->setFocus();
    if (GetParam().selected == DateStart::WholeDate)
        end->selectAll();
    else
        end->setSelectedSection(QDateTimeEdit::MonthSection);
    GetParam().enter(end);
    QTest::keyClick(end, Qt::Key_Return);

    const bool refused = !GetParam().expected.isValid();
    EXPECT_EQ(end->date(), refused ? QDate(2023, 3, 15) : GetParam().expected);
    EXPECT_EQ(end->time(), QTime(15, 20, 31));
    EXPECT_EQ(end->styleSheet().contains(invalidFieldColor().name()), refused);
    EXPECT_EQ(alerts.messages(), refused ? QStringList{"Invalid Date"} : QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), end);
}

void typeKeys(QDateTimeEdit *field, const char *keys)
{
    QTest::keyClicks(field, QLatin1String(keys));
}

INSTANTIATE_TEST_SUITE_P(
    Clerk, AddPayCheckDate,
    ::testing::Values(
        TypedDate{"OverTheWholeDate", DateStart::WholeDate, [](QDateTimeEdit *f) { typeKeys(f, "11/09/2026"); },
                  QDate(2026, 11, 9)},
        TypedDate{"AfterSelectingTheMonth", DateStart::Month, [](QDateTimeEdit *f) { typeKeys(f, "01/31/2027"); },
                  QDate(2027, 1, 31)},
        TypedDate{"WithoutSlashes", DateStart::WholeDate, [](QDateTimeEdit *f) { typeKeys(f, "11092026"); },
                  QDate(2026, 11, 9)},
        TypedDate{"OneDigitMonthAndDay", DateStart::WholeDate, [](QDateTimeEdit *f) { typeKeys(f, "1/9/2026"); },
                  QDate(2026, 1, 9)},
        TypedDate{"Pasted", DateStart::WholeDate,
                  [](QDateTimeEdit *f) {
                      QGuiApplication::clipboard()->setText(QStringLiteral("01/31/2027"));
                      QTest::keySequence(f, QKeySequence::Paste);
                  },
                  QDate(2027, 1, 31)},
        TypedDate{"TheMonthAlone", DateStart::Month, [](QDateTimeEdit *f) { typeKeys(f, "12"); }, QDate(2023, 12, 15)},
        TypedDate{"NoSuchMonthOrDay", DateStart::WholeDate, [](QDateTimeEdit *f) { typeKeys(f, "13/45/2026"); },
                  QDate()},
        TypedDate{"UnfinishedYear", DateStart::WholeDate, [](QDateTimeEdit *f) { typeKeys(f, "11/09/26"); }, QDate()},
        TypedDate{"BeforeTheYear2000", DateStart::WholeDate, [](QDateTimeEdit *f) { typeKeys(f, "01/15/1900"); },
                  QDate()},
        TypedDate{"PastedText", DateStart::WholeDate,
                  [](QDateTimeEdit *f) {
                      QGuiApplication::clipboard()->setText(QStringLiteral("next Friday"));
                      QTest::keySequence(f, QKeySequence::Paste);
                  },
                  QDate()}),
    RowName());

TEST_F(AddPayCheckTest, APayDateTypedInAnotherTaxYearAsksBeforeSaving)
{
    hourlyCompany();
    auto window = open();
    type(*window, "txtHrsRegular", "40");
    auto *paid = window->findChild<QDateTimeEdit *>("dtpPayrollDate");
    paid->setFocus();
    paid->selectAll();
    QTest::keyClicks(paid, QStringLiteral("03/14/2025"));
    QTest::keyClick(paid, Qt::Key_Return);

    click(*window, "btnSave"); // "Cancel"
    ASSERT_EQ(alerts.messages(),
              QStringList{"The pay date 03/14/2025 is not in 2023, the tax year of the tax tables."});
    EXPECT_EQ(history().rowCount(), 0);
    EXPECT_EQ(nextNumber(), "1001");
}
