// Tried as a user would at a thousand employees, through the main window: a
// company of 1,000 weekly employees with a year of paychecks (copies, made by
// SQL, of one paycheck saved in the paycheck window), its paycheck list at the
// default day and then from the first of the year, a paycheck ticked far down
// and printed; then 50,000 written checks, the list scrolled to its end and the
// last check printed. The PDFs and their pages as PNG stay in tests/output.
#include "checkwriter/WrittenChecks.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "print/PageLabel.h"
#include "print/PageView.h"
#include "shell/AppDelegate.h"
#include "shell/MainViewController.h"
#include "shell/ProgramScenes.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/RowCopies.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

constexpr int employees = 1000;
constexpr int weeks = 52;

// The cells of copy i of the saved paycheck: employee i % 1000 (the last is the
// one who was paid), paid on the Friday of week i / 1000 of 2023.
const std::map<QString, QString> paycheckCopies{
    {"SSN", "CASE WHEN i % 1000 = 999 THEN source.SSN ELSE printf('%09d', 200000000 + i % 1000) END"},
    {"FName", "CASE WHEN i % 1000 = 999 THEN source.FName ELSE 'Ann' || (i % 1000) END"},
    {"LName", "CASE WHEN i % 1000 = 999 THEN source.LName ELSE printf('Baker%03d', i % 1000) END"},
    {"DateStartPeriod", "strftime('%Y-%m-%d 00:00:00', '2022-12-31', '+' || (7 * (i / 1000)) || ' days')"},
    {"DateEndPeriod", "strftime('%Y-%m-%d 00:00:00', '2023-01-06', '+' || (7 * (i / 1000)) || ' days')"},
    {"DateSubmitted", "strftime('%Y-%m-%d 12:00:00', '2023-01-06', '+' || (7 * (i / 1000)) || ' days')"},
    {"CheckNo", "1001 + i"},
};

class LongListsJourneyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerProgramScenes();
        // The last Saturday of 2023: the lists show from 30 November at first.
        Clock::set(QDateTime(QDate(2023, 12, 30), QTime(9, 30)));
        // A first start makes the company with its sample employee; the bank is
        // set up and the sample employee copied into 999 more.
        view = std::make_unique<MainViewController>();
        const auto db = CompanyConnections::current();
        db->execute(QStringLiteral("UPDATE T100 SET BankName = 'First Harbor Bank', BankRouteNo = '123456780', "
                                   "BankAccountNo = '987654321', nodisplaymicr = 1, ExField1 = 'Top', "
                                   "BlankBankStock = '1'"));
        const qint64 sample = db->query(QStringLiteral("SELECT EID FROM T103")).cell(0, 0).toInteger();
        RowCopies::copy(
            *db, QStringLiteral("T103"), QStringLiteral("EID"), sample, employees - 1,
            {{"SSN", "printf('%09d', 200000000 + i)"}, {"FName", "'Ann' || i"}, {"LName", "printf('Baker%03d', i)"}});
        view->resize(1200, 760);
        view->show();
    }

    void TearDown() override
    {
        view.reset();
        CompanyConnections::reset();
        Clock::reset();
    }

    // Chooses the left menu's row: the window it opens runs at once.
    static void choose(const char *row)
    {
        NotificationCenter::defaultCenter().post(Notifications::selectionChanged, QString::fromLatin1(row));
    }

    // Chooses the left menu's row and gives the page it shows.
    QWidget *menu(const char *row, const char *scene) const
    {
        choose(row);
        QWidget *page = view->findChild<QWidget *>(QLatin1String(scene));
        EXPECT_TRUE(page && page->isVisible()) << row;
        return page;
    }

    static QAbstractItemView &listOf(const QWidget &page)
    {
        auto *list = page.findChild<QAbstractItemView *>(QStringLiteral("checkListView"));
        EXPECT_NE(list, nullptr);
        ListClicks::waitUntilFilled(*list);
        return *list;
    }

    // Ticks the row, prints the ticked checks to the PDF, and gives its text.
    static QString tickAndPrint(QWidget &page, QAbstractItemView &list, int row, const QString &pdfName)
    {
        ListClicks::tick(list, row);
        QScrollBar *scroll = list.verticalScrollBar();
        for (const int value : {0, scroll->maximum(), scroll->maximum() / 2}) {
            scroll->setValue(value);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(ListClicks::isTicked(list, row));
        PrintToPdf pdf(testOutputPath(pdfName));
        clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
        EXPECT_EQ(pdfPageCount(pdf.path()), 1);
        renderPdfPages(pdf.path());
        return pdfText(pdf.path());
    }

    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;
    AppDelegate delegate;
    DrivenWindows windows;
    std::unique_ptr<MainViewController> view;
};

} // namespace

TEST_F(LongListsJourneyTest, AYearOfPaychecksAndFiftyThousandWrittenChecksAreListedTickedFarDownAndPrinted)
{
    windows.drive([](QDialog &paycheck) {
        auto *employee = paycheck.findChild<QComboBox *>(QStringLiteral("cboEmployees"));
        ASSERT_NE(employee, nullptr);
        employee->setCurrentIndex(employee->findText(QStringLiteral("Employee Sample")));
        Q_EMIT employee->activated(employee->currentIndex());
        clickOutlet<QPushButton>(paycheck, QStringLiteral("btnSave"));
    });
    choose("New Check");
    ASSERT_EQ(alerts.messages(), QStringList{"Saved!"});
    alerts.clear();
    {
        const auto db = CompanyConnections::current();
        const qint64 saved = db->query(QStringLiteral("SELECT max(Id) FROM T105")).cell(0, 0).toInteger();
        RowCopies::copy(*db, QStringLiteral("T105"), QStringLiteral("Id"), saved, employees * weeks, paycheckCopies);
        db->execute(QStringLiteral("DELETE FROM T105 WHERE Id = ?"), {saved});
    }

    // The default day: the paychecks of the five Fridays from 1 December.
    QWidget *paychecks = menu("Check List", "Id_View_CheckLists");
    clickOutlet<QPushButton>(*paychecks, QStringLiteral("refreshButton"));
    EXPECT_EQ(ListClicks::rowCount(listOf(*paychecks)), 5 * employees);

    // From the first of the year, typed as a user types it: the whole year.
    auto *day = paychecks->findChild<QDateTimeEdit *>(QStringLiteral("checksAfter"));
    // The main window is the active one again once the paycheck window has gone.
    QApplication::setActiveWindow(view.get());
    day->setFocus();
    day->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(day, QStringLiteral("01012023"));
    QTest::keyClick(day, Qt::Key_Return);
    ASSERT_EQ(day->date(), QDate(2023, 1, 1)) << day->text().toStdString();
    QAbstractItemView &year = listOf(*paychecks);
    ASSERT_EQ(ListClicks::rowCount(year), weeks * employees);

    const int farDown = 50000;
    const QString number = ListClicks::text(year, farDown, 1);
    const QString payee = ListClicks::text(year, farDown, 2);
    const QString paycheck = tickAndPrint(*paychecks, year, farDown, QStringLiteral("long-list-paycheck.pdf"));
    EXPECT_EQ(paychecks->findChild<QLabel *>(QStringLiteral("MiddleBoxLabel"))->text(), "Selected Checks: " + number);
    EXPECT_TRUE(paycheck.contains(QStringLiteral("c%1c").arg(number.toInt(), 9, 10, QLatin1Char('0'))));
    EXPECT_TRUE(paycheck.contains(payee)) << payee.toStdString();
    EXPECT_TRUE(paycheck.contains(QStringLiteral("Earnings")));

    // Fifty thousand written checks of December.
    {
        const auto db = CompanyConnections::current();
        Check written;
        written.checkNumber = 70001;
        written.payee = QStringLiteral("Harbor Rentals");
        written.amount = 125.40;
        written.memo = QStringLiteral("Rent");
        written.date = QDateTime(QDate(2023, 12, 4), QTime(12, 0));
        written.payeeName = written.payee;
        written.address1 = QStringLiteral("1 Pier Road");
        const qint64 id = WrittenChecks::insertNew(*db, written);
        RowCopies::copy(*db, QStringLiteral("T104"), QStringLiteral("CheckID"), id, 49999,
                        {{"CheckNo", "70002 + i"},
                         {"Payee", "'Payee ' || (i % 500)"},
                         {"CheckDate", "printf('202312%02d', 4 + i % 25)"}});
    }
    QWidget *writtenChecks = menu("Misc. Checks", "Id_View_TmpMiscList");
    QAbstractItemView &checks = listOf(*writtenChecks);
    ASSERT_EQ(ListClicks::rowCount(checks), 50000);
    const int last = 49999;
    const QString writtenNumber = ListClicks::text(checks, last, 1);
    EXPECT_EQ(writtenNumber, "70001");
    const QString printed = tickAndPrint(*writtenChecks, checks, last, QStringLiteral("long-list-written-check.pdf"));
    EXPECT_TRUE(printed.contains(QStringLiteral("Harbor Rentals")));
    EXPECT_TRUE(printed.contains(QStringLiteral("c%1c").arg(70001, 9, 10, QLatin1Char('0'))));
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(QLatin1Char('\n')).toStdString();
}
