/*
 * Opens the report, calculator and export windows by clicking their buttons on the Reports and
 * Tools pages, then compares the page scene, alerts and files with figures worked out from a small
 * set of 2023 paychecks. Control runs inside out: a test hands a driver to DrivenWindows, the
 * click opens the dialog, and the driver works its controls before the click's helper returns.
 * Most drivers then print to a PDF and read its text and word positions back. ReportWindowsTest
 * holds the shared helpers and recorded alerts, and the export and parameterized suites build on
 * it. The expected values take today as 20 April 2023, except where a test sets the clock itself.
 */
#include "ReportFixture.h"

#include "platform/Clock.h"
#include "shell/Tools.h"

#include "platform/FileChooser.h"
#include "print/PageView.h"
#include "reports/windows/ReportScenes.h"
#include "reports/windows/rptExport.h"
#include "shell/Reports.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "support/DrivenWindows.h"
#include "support/GoldenFile.h"
#include "support/PageLabelText.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <utility>

namespace {

// Answers every save panel with one path, and keeps the options it was given.
class AnsweringChooser : public FileChooser
{
public:
    // Keeps a reference to the caller's vector, so that vector must outlive the installed chooser.
    // ExportWindowTest holds it as a member, and TearDown calls install({}) before members are
    // destroyed.
    AnsweringChooser(QString path, std::vector<FilePanelOptions> &panels)
        : m_path(std::move(path))
        , m_panels(panels)
    { }
    QString chooseFileToOpen(const FilePanelOptions &) override { return {}; }
    QString chooseFileToSave(const FilePanelOptions &options) override
    {
        // Recorded before the answer is returned, so a test can still check the proposed name and
        // file types after the window has gone.
        m_panels.push_back(options);
        return m_path;
    }

private:
    QString m_path;
    std::vector<FilePanelOptions> &m_panels;
};

// Watches for the report progress dialog while it lives: notes whether it was
// shown and, when asked, presses its Cancel as soon as it lets events through.
class ProgressWatch
{
public:
    // The flag is captured by value because the timer's slot runs long after the constructor has
    // returned.
    explicit ProgressWatch(bool cancel)
    {
        // A zero interval makes the timer fire whenever events are processed, which lets it act in
        // the middle of a long layout that pumps events but does not return to the test.
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, cancel] {
            // The dialog belongs to the window's own code and the test has no pointer to it, so it
            // is looked up by type and object name among all widgets of the application.
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *dialog = qobject_cast<QProgressDialog *>(widget);
                // A QProgressDialog can exist for a while before it is shown, so a hidden one does
                // not count as seen and the watch goes on.
                if (!dialog || dialog->objectName() != QLatin1String("reportProgress") || !dialog->isVisible())
                    continue;
                m_seen = true;
                if (cancel)
                    dialog->cancel();
                // One sighting is enough. Stopping here also keeps a watch that is still in scope
                // from cancelling a later run.
                m_timer.stop();
            }
        });
        m_timer.start();
    }
    bool seen() const { return m_seen; }

private:
    // Being a member, the timer dies with the watch, so its slot, which captures this, cannot fire
    // afterwards.
    QTimer m_timer;
    bool m_seen = false;
};

// Base for the window tests, adding the click-and-drive helper and two readers of the page scene
// to ReportFixture. Derived suites that override SetUp must call this one first, as
// PartTwoWindowTest does.
class ReportWindowsTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // Reset here and again in TearDown, so that connections held outside the fixture do not
        // pass from one test to the next.
        CompanyConnections::reset();
        registerReportScenes();
    }
    void TearDown() override
    {
        // Drops the chooser a test may have installed while the vector it refers to still exists.
        FileChooser::install({});
        CompanyConnections::reset();
        ReportFixture::TearDown();
    }

    // Clicks the Reports page's button and drives the window that opens; the
    // test fails when none opens.
    void openFromReportsPage(const QString &button, DrivenWindows::Driver drive)
    {
        // The driver has to be in place before the click, since the window is opened and driven
        // while clickOutlet runs. A count other than one, whether no window or a second one, fails
        // the test.
        DrivenWindows windows;
        windows.drive(std::move(drive));
        Reports page;
        clickOutlet(page, button);
        EXPECT_EQ(windows.identifiers().size(), 1);
    }

    static const PageScene &pageOf(const QDialog &window)
    {
        // The window must hold a PageView named scrollView, because the result of findChild is
        // used without a null check. Tests call this again after each change of a control, so they
        // read the scene as it then stands.
        return window.findChild<PageView *>(QStringLiteral("scrollView"))->scene();
    }
    static int addedRows(const QDialog &window)
    {
        int rows = 0;
        // Adds one for each direct child of the root that is a group named "Added row". Rows
        // nested deeper and items of another kind with that name are not counted.
        for (const auto &item : pageOf(window).root().children())
            rows += item->identifier == QLatin1String("Added row") && item->kind() == PageItem::Kind::Group;
        return rows;
    }

    // Collects alerts over the whole test, so a check after the window has closed also covers
    // those raised while it was opening.
    RecordedAlerts alerts;
};

TEST_F(ReportWindowsTest, TheSummaryOpensOnTheMonthUpToTodayFollowsTheQuarterAndPrints)
{
    openFromReportsPage(QStringLiteral("btn5"), [&](QDialog &window) {
        // Today is 20 April, so the range starts one month earlier. It takes in one pay date:
        // 1,600 for Ann and 2,500 for Carl, giving two rows and the 4,100 total.
        EXPECT_EQ(window.objectName(), QStringLiteral("Id_Windows_EmployeeSummary"));
        // 20 March to 20 April 2023: the paychecks of 24 March.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("daterange")), QStringLiteral("2023-03-20 - 2023-04-20"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("CompanyName")), QStringLiteral("Brindle Hardware"));
        EXPECT_EQ(addedRows(window), 2);
        EXPECT_TRUE(pageOf(window).dump().contains(QStringLiteral("\"$4,100.00\"")));

        auto *quarter = window.findChild<QComboBox *>(QStringLiteral("cboQuarter"));
        quarter->setCurrentIndex(1);
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("daterange")), QStringLiteral("2023-04-01 - 2023-06-30"));
        // There are no paychecks from April to June, so the rows of the previous range must be
        // gone and not merely added to.
        EXPECT_EQ(addedRows(window), 0);
        // Back to the first quarter, which has six pay dates: 6 x 4,100 = 24,600.
        quarter->setCurrentIndex(0);
        EXPECT_TRUE(pageOf(window).dump().contains(QStringLiteral("\"$24,600.00\"")));

        // Must exist before the print button is clicked, since it is what directs the printing to
        // the test's path.
        PrintToPdf pdf(testOutputPath(QStringLiteral("employee-summary-window.pdf")));
        clickOutlet(window, QStringLiteral("printButton"));
        EXPECT_EQ(pdfPageCount(pdf.path()), 1);
        EXPECT_TRUE(pdfText(pdf.path()).contains(QStringLiteral("$24,600.00")));
        // An empty result means that no words were reported as crowding each other on the printed
        // page.
        EXPECT_EQ(crowdedWords(pdf.path()), "");
        renderPdfPages(pdf.path());
    });
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(ReportWindowsTest, TheMonthBoxAloneChoosesTheMonthAndNeitherBoxTheTaxYear)
{
    openFromReportsPage(QStringLiteral("btn8"), [&](QDialog &window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("Id_Windows_EmployeeWorkHours"));
        // These two clicks leave the month box as the only one ticked, so item 1 of the month list
        // gives February. The later click on ckMonth leaves neither ticked, and the range widens
        // to the whole of 2023.
        clickOutlet(window, QStringLiteral("ckMonth"));
        clickOutlet(window, QStringLiteral("ckQuarter"));
        window.findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentIndex(1);
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("daterange")), QStringLiteral("2023-02-01 - 2023-02-28"));
        // The number of employees in the range, Ann and Carl, not an employee's identifier.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("EmployeeNumber")), QStringLiteral("2"));
        EXPECT_TRUE(pageOf(window).dump().contains(QStringLiteral("\"160.00\""))); // Ann: 2 x 80 hours
        clickOutlet(window, QStringLiteral("ckMonth"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("daterange")), QStringLiteral("2023-01-01 - 2023-12-31"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("EIN")), QStringLiteral("12-3456789"));

        PrintToPdf pdf(testOutputPath(QStringLiteral("employee-work-hours.pdf")));
        clickOutlet(window, QStringLiteral("printButton"));
        const QString text = pdfText(pdf.path());
        // Ann's hours for the year: six paychecks of 80 hours.
        EXPECT_TRUE(text.contains(QStringLiteral("480.00")));
        // The printed text is added to the failure message, because a bare false would not show
        // what the page held instead.
        EXPECT_TRUE(text.contains(QStringLiteral("Running"))) << text.toStdString();
        // Ann's and Carl's taxable income and net pay end at their columns' right edges.
        for (const auto &[ann, carl] : {std::pair{"$9,600.00", "$15,000.00"}, std::pair{"$7,905.60", "$11,902.50"}})
            EXPECT_NEAR(pdfWordBox(pdf.path(), QLatin1String(ann)).right(),
                        pdfWordBox(pdf.path(), QLatin1String(carl)).right(), 0.1)
                << ann;
        EXPECT_EQ(crowdedWords(pdf.path()), "");
        renderPdfPages(pdf.path());
    });
}

TEST_F(ReportWindowsTest, TheDetailShowsOneEmployeeWithSickAndVacationUnderTheirCaptions)
{
    // A paycheck of leave only: 100 vacation and 40 sick with no hourly pay. With all four taxes
    // at zero its net is the full 140, and the tax total stays at 6 x 282.40 = 1,694.40.
    StoredPaycheck paidLeave = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    paidLeave.hourlyPay = 0;
    paidLeave.vacationPay = 100;
    paidLeave.sickPay = 40;
    paidLeave.federalTax = paidLeave.socialSecurity = paidLeave.medicare = paidLeave.stateTax = 0;
    // Stored before the window opens, so that the first layout already includes it.
    addPaycheck(paidLeave);
    openFromReportsPage(QStringLiteral("btn6"), [&](QDialog &window) {
        // With all employees selected the report shows this number in place of a real one.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("EIN")), QStringLiteral("999-99-9999"));
        auto *employees = window.findChild<QComboBox *>(QStringLiteral("cboEmployee"));
        // The items are the entry for all employees, Ann and Carl. A failed ASSERT here returns
        // from the driver only, and the test goes on after the helper call.
        ASSERT_EQ(employees->count(), 3);
        EXPECT_EQ(employees->itemText(1), QStringLiteral("Ann Baker (111-11-1111)"));
        employees->setCurrentIndex(1);
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("EIN")), QStringLiteral("111-11-1111"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("EmployeeName")), QStringLiteral("Ann Baker (111-11-1111)"));
        // Slot 1 overtime, 2 sick, 3 vacation, 4 the total; slot 5 stays hidden.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("104")), QStringLiteral("Sick"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("204")), QStringLiteral("$40.00"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("105")), QStringLiteral("Vacation"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("205")), QStringLiteral("$100.00"));
        EXPECT_TRUE(pageOf(window).find(QStringLiteral("107"))->hidden);
        EXPECT_EQ(addedRows(window), 2); // the month up to today: the paychecks of 24 and 30 March
        // QComboBox signals only a change of index. Going to 1 first makes sure that the step to 0
        // counts as a change and lays out the first quarter.
        window.findChild<QComboBox *>(QStringLiteral("cboQuarter"))->setCurrentIndex(1);
        window.findChild<QComboBox *>(QStringLiteral("cboQuarter"))->setCurrentIndex(0);
        // Ann's six regular paychecks and the leave paycheck of 30 March.
        EXPECT_EQ(addedRows(window), 7);
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("606")), QStringLiteral("$1,694.40"));

        PrintToPdf pdf(testOutputPath(QStringLiteral("employee-detail.pdf")));
        clickOutlet(window, QStringLiteral("printButton"));
        const QString text = pdfText(pdf.path());
        EXPECT_TRUE(text.contains(QStringLiteral("Sub Total:")));
        EXPECT_TRUE(text.contains(QStringLiteral("$8,045.60"))); // 6 x 1,317.60 + 140 untaxed
        // The sub total stands under the net pays, its decimal point under theirs.
        EXPECT_NEAR(pdfWordBox(pdf.path(), QStringLiteral("$8,045.60")).right(),
                    pdfWordBox(pdf.path(), QStringLiteral("$140.00")).right(), 0.1);
        EXPECT_EQ(crowdedWords(pdf.path()), "");
        renderPdfPages(pdf.path());
    });
}

// The month up to today holds 2,102 paychecks: laying them out shows the progress.
TEST_F(ReportWindowsTest, ALongDetailShowsItsProgressAndCancelPrintsNothingOrLeavesThePageEmpty)
{
    // One transaction around the loop avoids a commit for each of the 2,100 inserts. It has to be
    // committed before the window reads the paychecks.
    run(QStringLiteral("BEGIN"));
    // Check numbers run from 5000 to 7099, which keeps them distinct. With Ann's and Carl's
    // paychecks of 24 March the range holds 2,102.
    for (int check = 0; check < 2100; ++check)
        addPaycheck(ann(QStringLiteral("2023-04-14 00:00:00"), 5000 + check));
    run(QStringLiteral("COMMIT"));
    // Started before the window opens, because the first layout runs during opening.
    ProgressWatch opening(false);
    openFromReportsPage(QStringLiteral("btn6"), [&](QDialog &window) {
        EXPECT_TRUE(opening.seen());
        EXPECT_EQ(addedRows(window), 2102);

        PrintToPdf pdf(testOutputPath(QStringLiteral("employee-detail-long.pdf")));
        {
            // The inner scope ends this watch before the next print. Otherwise, had it missed the
            // dialog, it would still be waiting to cancel that one.
            ProgressWatch cancelling(true);
            clickOutlet(window, QStringLiteral("printButton"));
            EXPECT_TRUE(cancelling.seen());
        }
        // The panel was answered once, so the cancel came after a destination had been chosen, and
        // still no file may be left there.
        EXPECT_EQ(pdf.panelsShown(), 1);
        EXPECT_FALSE(QFileInfo::exists(pdf.path()));

        {
            ProgressWatch printing(false);
            // Prints again from the same window to the same path, which shows that a cancelled
            // print does not block the next one.
            clickOutlet(window, QStringLiteral("printButton"));
            EXPECT_TRUE(printing.seen());
        }
        EXPECT_GT(pdfPageCount(pdf.path()), 40);
        EXPECT_TRUE(pdfText(pdf.path()).contains(QStringLiteral("Sub Total:")));

        {
            ProgressWatch cancelling(true);
            clickOutlet(window, QStringLiteral("generateReport"));
        }
        // Cancelling a new layout leaves neither rows nor headings, so a partly filled page cannot
        // be taken for a complete report.
        EXPECT_EQ(addedRows(window), 0);
        EXPECT_EQ(pageOf(window).find(QStringLiteral("CompanyName")), nullptr);
    });
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(ReportWindowsTest, AFailedReadSaysSoAndLeavesThePageEmpty)
{
    openFromReportsPage(QStringLiteral("btn5"), [&](QDialog &window) {
        // Renamed only after the window has opened, so the first layout succeeds and the failure
        // comes from generating the report again. The page must then lose the figures it was
        // already showing.
        run(QStringLiteral("ALTER TABLE T105 RENAME TO T105Gone"));
        clickOutlet(window, QStringLiteral("generateReport"));
        // ASSERT guards the indexing below, as an empty list has no element 0.
        ASSERT_EQ(alerts.alerts().size(), 1u);
        EXPECT_EQ(alerts.alerts()[0].messageText, QStringLiteral("Report Error"));
        EXPECT_TRUE(alerts.alerts()[0].informativeText.startsWith(QStringLiteral("The report could not read")));
        EXPECT_EQ(pageOf(window).find(QStringLiteral("Added row")), nullptr);
        EXPECT_EQ(pageOf(window).find(QStringLiteral("CompanyName")), nullptr);
    });
}

TEST_F(ReportWindowsTest, ACompanyFileWithoutItsCompanyRowSaysSo)
{
    // Removes the company row but keeps the paychecks. Unlike a failed read, this still lays out
    // both employees' rows; only the company name is blank, and one alert explains why.
    run(QStringLiteral("DELETE FROM T101"));
    openFromReportsPage(QStringLiteral("btn5"), [&](QDialog &window) {
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("CompanyName")), QString());
        EXPECT_EQ(addedRows(window), 2);
    });
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains(QStringLiteral("no company details")));
}

// Adds the export steps and the recorded save panels. The window's driver ends with the Export
// click, so tests look at files and alerts only after exportQuarter has returned.
class ExportWindowTest : public ReportWindowsTest
{
protected:
    // Opens the export from the Reports page, sets the first quarter and the
    // employee item, and presses Export with the save panel answering `target`.
    void exportQuarter(const QString &target, int employeeItem = 0, QDate from = QDate(2023, 1, 1),
                       QDate to = QDate(2023, 3, 31))
    {
        // Installed before the window opens, so that the Export click finds this chooser and no
        // real save panel appears.
        FileChooser::install(std::make_unique<AnsweringChooser>(target, panels));
        openFromReportsPage(QStringLiteral("btn12"), [&](QDialog &window) {
            EXPECT_EQ(window.objectName(), QStringLiteral("Id_Windows_Export"));
            window.findChild<QDateEdit *>(QStringLiteral("datePickerFrom"))->setDate(from);
            window.findChild<QDateEdit *>(QStringLiteral("datePickerTo"))->setDate(to);
            window.findChild<QComboBox *>(QStringLiteral("cboEmployee"))->setCurrentIndex(employeeItem);
            clickOutlet(window, QStringLiteral("exportButton"));
        });
    }
    QStringList exportedLines(const QString &path) const
    {
        // Each line ends in CRLF, so splitting leaves an empty piece after the last one, which is
        // removed. An empty file gives an empty list, while a last line without CRLF would be lost
        // and make the count fall short.
        QStringList lines = QString::fromUtf8(readFile(path)).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    std::vector<FilePanelOptions> panels;
};

TEST_F(ExportWindowTest, WritesTheQuarterAndSaysSo)
{
    // The proposed file name starts with this file's base name, followed by Export and today's
    // date as month, day and year.
    Preferences().setValue(0, QStringLiteral("DefaultDatabase"), QStringLiteral("Reports.dat"));
    const QString target = home.documents() + QStringLiteral("/Quarter.csv");
    exportQuarter(target);
    // A heading line and twelve paychecks, six each for Ann and Carl.
    EXPECT_EQ(exportedLines(target).size(), 13);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].proposedName, QStringLiteral("ReportsExport04-20-2023"));
    EXPECT_EQ(panels[0].fileTypes, QStringList{QStringLiteral("csv")});
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Export File")});
    EXPECT_EQ(alerts.alerts()[0].informativeText, QStringLiteral("Your exported file was successfully saved."));
}

TEST_F(ExportWindowTest, AnEmployeeWhoseSsnIsAllNinesExportsOnlyTheirOwnLines)
{
    StoredPaycheck nines = carl(QStringLiteral("2023-03-30 00:00:00"), 2001);
    nines.firstName = QStringLiteral("Nina");
    nines.lastName = QStringLiteral("Ames");
    // This is the same number the detail report shows for all employees. Choosing Nina must
    // therefore not be mistaken for choosing everyone, which would export the other paychecks too.
    nines.ssn = QStringLiteral("999-99-9999");
    addPaycheck(nines);
    const QString target = home.documents() + QStringLiteral("/Nines.csv");
    exportQuarter(target, 3); // All, Ann, Carl, Nina in stored order
    const QStringList lines = exportedLines(target);
    // The heading and Nina's single paycheck. ASSERT is needed because the next line reads element
    // 1.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Nina  Ames, 999-99-9999,")));
}

TEST_F(ExportWindowTest, AnEmptyPeriodWritesNoFile)
{
    const QString target = home.documents() + QStringLiteral("/Empty.csv");
    // The paychecks start in 2023, so the first quarter of 2022 matches nothing. The user gets a
    // message in place of a file with headings alone.
    exportQuarter(target, 0, QDate(2022, 1, 1), QDate(2022, 3, 31));
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].informativeText, QStringLiteral("There is no data for the period selected."));
}

TEST_F(ExportWindowTest, AFileThatCannotBeWrittenSaysWhyAndNothingOfSuccess)
{
    // A plain file stands where the path needs a folder, so creating anything beneath it fails
    // whatever the user's permissions are.
    writeFile(home.path() + QStringLiteral("/NotAFolder"), "plain");
    exportQuarter(home.path() + QStringLiteral("/NotAFolder/Quarter.csv"));
    // Exactly one alert, so the success message cannot have followed the failure.
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains(QStringLiteral("could not be written")));
    EXPECT_TRUE(alerts.alerts()[0].informativeText.endsWith(QStringLiteral("No file was written.")));
}

// One row of the table below. The golden name serves twice, for the expected scene dump (.txt) and
// for the printed output (.pdf), so it must be unique among the rows.
struct PartTwoCase {
    const char *name;
    const char *page; // "Reports" or "Tools"
    const char *button;
    const char *scene;
    const char *golden;
    // The texts include their quotation marks because the dump writes labels in quotes. That way
    // "$200.00" matches a whole label and not the tail of a longer amount such as $1,200.00.
    std::vector<const char *> texts; // shown on the first page and printed
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PartTwoCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const PartTwoCase &c, std::ostream *out)
{
    *out << c.name;
}

class PartTwoWindowTest : public ReportWindowsTest, public ::testing::WithParamInterface<PartTwoCase>
{
protected:
    void SetUp() override
    {
        // Comes first because the statements below change tables and paychecks that the base setup
        // provides.
        ReportWindowsTest::SetUp();
        // A paid-time-off journal and deferred amounts for the reports that read them.
        run(QStringLiteral("UPDATE T105 SET PTOAccHours = 4 WHERE SSN = '111-11-1111'"));
        run(QStringLiteral("INSERT INTO AccrualTimeJournal (SSN, EmployeeName, Type, TypeDesc, Hours, Date) "
                           "VALUES ('111-11-1111', 'Ann Baker', '1', 'PTO', 8, '2023-02-01 00:00:00')"));
        // Dated 2020 and 2021, so these two paychecks stay out of the 2023 figures that the other
        // cases expect.
        addPaycheck(carl(QStringLiteral("2020-10-09 00:00:00"), 502));
        addPaycheck(carl(QStringLiteral("2021-02-05 00:00:00"), 503));
        run(QStringLiteral("UPDATE T105 SET deferamt = 25 WHERE CheckNo = 502"));
        // The negative amount pays back the 25 deferred on check 502, so the balance comes to
        // $0.00.
        run(QStringLiteral("UPDATE T105 SET deferamt = -25 WHERE CheckNo = 503"));
        run(QStringLiteral("UPDATE T105 SET S1263 = 200 WHERE CheckNo = 1002"));
        // Without a WHERE clause this enables each row of the table, which the customized report
        // needs to fill all its deduction slots.
        run(QStringLiteral("UPDATE T102 SET Enabled = 1"));
    }
};

TEST_P(PartTwoWindowTest, OpensShowsItsFiguresAndPrints)
{
    const PartTwoCase &c = GetParam();
    DrivenWindows windows;
    windows.drive([&](QDialog &window) {
        EXPECT_EQ(window.objectName(), QLatin1String(c.scene));
        window.show();
        // Taken once, before printing, so the golden comparison and the single texts look at the
        // same state of the page.
        const QString dump = pageOf(window).dump();
        expectMatchesGolden(QStringLiteral("reports"), QLatin1String(c.golden) + QStringLiteral(".txt"), dump);
        for (const char *text : c.texts)
            EXPECT_TRUE(dump.contains(QLatin1String(text))) << text;
        PrintToPdf pdf(testOutputPath(QLatin1String(c.golden) + QStringLiteral(".pdf")));
        clickOutlet(window, QStringLiteral("printButton"));
        EXPECT_EQ(pdfPageCount(pdf.path()), 1);
        EXPECT_TRUE(pdfText(pdf.path()).contains(QStringLiteral("Page 1 of 1")));
        EXPECT_EQ(crowdedWords(pdf.path()), "");
        renderPdfPages(pdf.path());
        window.hide();
    });
    // Wrapped in QLatin1String to compare characters, since == on two const char pointers would
    // compare addresses. A page name other than "Tools" opens the Reports page.
    if (QLatin1String(c.page) == QLatin1String("Tools")) {
        Tools page;
        clickOutlet(page, QLatin1String(c.button));
    } else {
        Reports page;
        clickOutlet(page, QLatin1String(c.button));
    }
    EXPECT_EQ(windows.identifiers().size(), 1);
    EXPECT_TRUE(alerts.alerts().empty());
}

// Rows run as separate tests and share the data of PartTwoWindowTest::SetUp, so changing an amount
// there can alter the golden files of several rows. Apart from the deferral report with its older
// paychecks, the figures come from 2023.
INSTANTIATE_TEST_SUITE_P(
    Reports, PartTwoWindowTest,
    ::testing::Values(
        // Ann (first by last name) in 2023: 6 x 1,600 hourly, taxes 6 x 282.40.
        PartTwoCase{"EmployeeYearly",
                    "Reports",
                    "btn7",
                    "Id_Windows_EmployeeYearlySummary",
                    "EmployeeYearly",
                    {"\"$9,600.00\"", "\"$1,694.40\"", "\"Health Insurance\"", "\"Other 2\""}},
        // The month up to 20 April: the paychecks of 24 March; all seven deductions in their slots.
        PartTwoCase{"EmployerCustomized",
                    "Reports",
                    "btn3",
                    "Id_Windows_EmployerCustomized",
                    "EmployerCustomized",
                    {"\"$4,100.00\"", "\"Other 2\"", "\"desc21\""}},
        // 2023: tips of 200 on Carl's first paycheck leave 24,400 of social security wages.
        PartTwoCase{"EmployerYearly",
                    "Reports",
                    "btn2",
                    "Id_Windows_EmployerYearly",
                    "EmployerYearly",
                    {"\"$24,600.00\"", "\"$200.00\"", "\"$24,400.00\"", "\"2023\""}},
        // Ann's six accruals of 4 hours and the journal's 8: 32 hours.
        PartTwoCase{"PaidTimeOff",
                    "Reports",
                    "btn9",
                    "Id_Windows_EmployeePaidOff",
                    "PaidTimeOff",
                    {"\"32.00\"", "\"Manual Adjustment\"", "\"32.00 Hours\""}},
        PartTwoCase{
            "DeferredSocialSecurity",
            "Reports",
            "btn10",
            "Id_Windows_DeferedSS",
            "DeferredSocialSecurity",
            {"\"$25.00\"", "\"$-25.00\"", "\"Deferred SS Tax Pay Back\"", "\"$0.00\"", "\"Quarter 1 payback:\""}},
        PartTwoCase{"GeneralCalculator",
                    "Tools",
                    "GeneraltaxCal",
                    "Id_Windows_GT",
                    "GeneralCalculator",
                    {"\"General Tax/Expense Calculator\"", "\"2023-03-20 - 2023-04-20\""}}),
    RowName());

TEST_F(ReportWindowsTest, TheEttCalculatorCapsEachEmployeeAndGivesARenamedEmployeeOneLine)
{
    // Set before the window opens, because the range is worked out from today: 28 January to 28
    // February.
    Clock::set(QDateTime(QDate(2023, 2, 28), QTime(17, 0)));
    // Only the later February paycheck gets the new surname, while the SSN stays the same.
    // Grouping by name would split Carl into two lines and give each its own limit. LIKE with a
    // trailing % is used because the stored date also carries a time.
    run(QStringLiteral(
        "UPDATE T105 SET LName = 'Diaz-Moreno' WHERE SSN = '222-22-2222' AND DateEndPeriod LIKE '2023-02-24%'"));
    DrivenWindows windows;
    windows.drive([&](QDialog &window) {
        // The month up to 28 February: the paychecks of 10 and 24 February.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("daterange")), QStringLiteral("2023-01-28 - 2023-02-28"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("rptTitle")), QStringLiteral("California ETT Calculator"));
        // The rate is a percentage: Ann's two paychecks in the range make 3,200, and 0.1 percent
        // of that is 3.20. Her four since January make 6,400, which gives 6.40 for the year.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("rateValue")), QStringLiteral("0.1"));
        EXPECT_EQ(addedRows(window), 2);
        const QString dump = pageOf(window).dump();
        // The single line takes the newer surname, and the old one must not appear as a label.
        EXPECT_EQ(dump.count(QStringLiteral("Carl Diaz-Moreno")), 1);
        EXPECT_FALSE(dump.contains(QStringLiteral("\"Carl Diaz\"")));
        // Carl: 5,000 of a year's 10,000, 3,000 above the 7,000 limit: tax 2.00, year 7.00.
        for (const char *text : {"\"$3.20\"", "\"$6.40\"", "\"$2.00\"", "\"$3,000.00\"", "\"$7.00\""})
            EXPECT_TRUE(dump.contains(QLatin1String(text))) << text;
        PrintToPdf pdf(testOutputPath(QStringLiteral("ett-calculator.pdf")));
        clickOutlet(window, QStringLiteral("printButton"));
        EXPECT_TRUE(pdfText(pdf.path()).contains(QStringLiteral("$7.00")));
        EXPECT_EQ(crowdedWords(pdf.path()), "");
        renderPdfPages(pdf.path());
        window.hide();
    });
    Tools page;
    clickOutlet(page, QStringLiteral("CalEtt"));
    EXPECT_EQ(windows.identifiers().size(), 1);
}

TEST_F(ReportWindowsTest, TheEmployerYearlyReportFollowsTheYearList)
{
    // Gives the year list a second entry. The list runs from the newest year, so 2023 is item 0
    // and 2022 is item 1.
    addPaycheck(carl(QStringLiteral("2022-12-30 00:00:00"), 901));
    openFromReportsPage(QStringLiteral("btn2"), [&](QDialog &window) {
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("amtWageTips")), QStringLiteral("$24,600.00"));
        window.findChild<QComboBox *>(QStringLiteral("cboYear"))->setCurrentIndex(1);
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("reportYear")), QStringLiteral("2022"));
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("amtWageTips")), QStringLiteral("$2,500.00"));
        // Carl's one paycheck of 2,500 in 2022 at 0.6 percent makes 15.00.
        EXPECT_EQ(labelText(pageOf(window), QStringLiteral("amtFederalUnexmploymentTax")), QStringLiteral("$15.00"));
    });
}

TEST_F(ReportWindowsTest, TheYearlyReportsOfACompanyWithoutPaychecksShowAnEmptyPage)
{
    // With no paychecks there is no employee to list, so the combo box has no items and the page
    // root has no children. This counts as a normal state and raises no alert, unlike a failed
    // read.
    run(QStringLiteral("DELETE FROM T105"));
    for (const char *button : {"btn7", "btn9"})
        openFromReportsPage(QLatin1String(button), [&](QDialog &window) {
            EXPECT_EQ(window.findChild<QComboBox *>(QStringLiteral("cboEmployee"))->count(), 0);
            EXPECT_TRUE(pageOf(window).root().children().empty());
        });
    EXPECT_TRUE(alerts.alerts().empty());
}

} // namespace
