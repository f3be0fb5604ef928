#include "checks/windows/CheckListViewController.h"

#include "CheckWindowFixtures.h"
#include "checks/windows/CheckScenes.h"
#include "checks/windows/DisplayCheck.h"
#include "paycheck/windows/AddPayCheck.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "print/PageView.h"
#include "support/CheckCompany.h"
#include "support/CompanyFixture.h"
#include "support/ListClicks.h"
#include "support/PageLabelText.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/RowCopies.h"
#include "support/TestEnvironment.h"
#include "widgets/ListTable.h"

#include <QAccessible>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Ticks the row's box as the user does.
void tick(const CheckListViewController &page, int row)
{
    ListClicks::tick(*page.table(), row);
}

bool isTicked(const CheckListViewController &page, int row)
{
    return ListClicks::isTicked(*page.table(), row);
}

QString cell(const CheckListViewController &page, int row, int column)
{
    return ListClicks::text(*page.table(), row, column);
}

// The page the preview shows of the check face.
const PageScene &preview(const CheckListViewController &page)
{
    return page.findChild<PageView *>(QStringLiteral("boxView"))->scene();
}

class PaycheckJourney : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        registerCheckScenes();
        setPayFrequency(QStringLiteral("Biweekly"));
        EmployeeRecord ann;
        ann.hourlyRate = QStringLiteral("20");
        addEmployee(ann);
        run(QStringLiteral("UPDATE T100 SET BankName = 'First Harbor Bank', BankRouteNo = '123456780', "
                           "BankAccountNo = '987654321', nodisplaymicr = 1, ExField1 = 'Top', BlankBankStock = '1'"));
    }

    // Pays Ann in the paycheck window for its preset period.
    void pay(const QString &hours, const QDate &periodEnd)
    {
        AddPayCheck window;
        window.show();
        auto *end = window.findChild<QDateTimeEdit *>(QStringLiteral("dtpEndDate"));
        end->setDate(periodEnd);
        typeInto(window, QStringLiteral("txtHrsRegular"), hours);
        clickOutlet<QPushButton>(window, QStringLiteral("btnSave"));
    }
};

} // namespace

TEST_F(PaycheckJourney, TwoPaychecksAreListedTickedInOrderPreviewedAndPrintedInTickingOrder)
{
    pay(QStringLiteral("40"), QDate(2023, 3, 4));
    pay(QStringLiteral("30"), QDate(2023, 3, 18));
    ASSERT_EQ(alerts.messages(), (QStringList{"Saved!", "Saved!"}));
    alerts.clear();

    CheckListViewController page;
    page.show();
    ASSERT_EQ(ListClicks::rowCount(*page.table()), 2);
    EXPECT_EQ(cell(page, 0, 1), "1002");
    EXPECT_EQ(cell(page, 1, 1), "1001");
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"),
              "Click on the select box to select a check. Double click on a check for more options");

    tick(page, 0);
    tick(page, 1);
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: 1002, 1001");
    EXPECT_EQ(labelText(preview(page), "Check Number"), "1002");

    PrintToPdf pdf(testOutputPath(QStringLiteral("paycheck-list-two.pdf")));
    clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(pdfPageCount(pdf.path()), 2);
    renderPdfPages(pdf.path());
    const QStringList sheets = pdfText(pdf.path()).split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("c000001002c")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("c000001001c")));
    for (const QString &sheet : sheets.mid(0, 2)) {
        EXPECT_TRUE(sheet.contains(QStringLiteral("Ann Baker")));
        EXPECT_TRUE(sheet.contains(QStringLiteral("a123456780a987654321")));
        EXPECT_TRUE(sheet.contains(QStringLiteral("/100**")));
        EXPECT_TRUE(sheet.contains(QStringLiteral("Earnings")));
    }
    // The selection stays for another print.
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: 1002, 1001");
}

class CheckListPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerCheckScenes();
        for (int n = 0; n < 40; ++n)
            ids.push_back(company.savePaycheck({{PaycheckRow::CheckNo, 1001 + n}}));
        page.resize(900, 500);
        page.show();
    }

    std::vector<qint64> remaining() const
    {
        std::vector<qint64> left;
        const DataTable rows = company.db().query(QStringLiteral("SELECT Id FROM T105 ORDER BY Id"));
        for (const auto &row : rows.array)
            left.push_back(row.at(0).toInteger());
        return left;
    }

    // Before the page, which lists the paychecks of the month before today.
    HeldClock clock{QDateTime(QDate(2023, 3, 15), QTime(10, 0))};
    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
    std::vector<qint64> ids;
    CheckListViewController page;
};

TEST_F(CheckListPage, ARowScrolledOutAndBackStaysTickedAndDeleteRemovesExactlyTheTicked)
{
    ASSERT_EQ(ListClicks::rowCount(*page.table()), 40);
    tick(page, 0);
    tick(page, 2);
    page.table()->verticalScrollBar()->setValue(page.table()->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    page.table()->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(isTicked(page, 0));
    EXPECT_FALSE(isTicked(page, 1));
    EXPECT_TRUE(isTicked(page, 2));
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: 1040, 1038");

    alerts.answer(0); // Cancel
    clickOutlet<QPushButton>(page, QStringLiteral("deleteButton"));
    EXPECT_EQ(alerts.messages(), QStringList{"Are you sure you want to delete the selected checks?"});
    EXPECT_EQ(remaining().size(), 40u);
    EXPECT_TRUE(isTicked(page, 0));

    alerts.answer(1); // Confirm
    clickOutlet<QPushButton>(page, QStringLiteral("deleteButton"));
    std::vector<qint64> expected(ids.begin(), ids.end());
    std::erase(expected, ids[39]);
    std::erase(expected, ids[37]);
    EXPECT_EQ(remaining(), expected);
    EXPECT_EQ(ListClicks::rowCount(*page.table()), 38);
    EXPECT_TRUE(page.selection().empty());
}

TEST_F(CheckListPage, TwoPaychecksOfOneNumberAreTickedApart)
{
    company.db().execute(QStringLiteral("UPDATE T105 SET CheckNo = 1001 WHERE Id IN (?, ?)"), {ids[0], ids[1]});
    clickOutlet<QPushButton>(page, QStringLiteral("refreshButton"));
    const int last = ListClicks::rowCount(*page.table()) - 1;
    tick(page, last);
    tick(page, last - 1);
    tick(page, last); // untick the first paycheck numbered 1001
    ASSERT_EQ(page.selection().serialNumbers(), std::vector<qint64>{ids[1]});
    EXPECT_FALSE(isTicked(page, last));
    EXPECT_TRUE(isTicked(page, last - 1));
}

// The paychecks are paid on 03/07/2023; the page lists from 02/15/2023.
TEST_F(CheckListPage, ATypedDayReloadsTheListOnceWhenWholeAndEveryStepOfTheArrowsReloadsIt)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto *day = page.findChild<QDateTimeEdit *>(QStringLiteral("checksAfter"));
    ASSERT_NE(day, nullptr);
    int reloads = 0;
    QObject::connect(&page.table()->list(), &QAbstractItemModel::modelReset, &page, [&reloads] { ++reloads; });

    day->setFocus();
    day->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(day, QStringLiteral("03082023"));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(ListClicks::rowCount(*page.table()), 0);
    QTest::keyClick(day, Qt::Key_Return); // the day is whole already
    EXPECT_EQ(reloads, 1);

    day->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(day, Qt::Key_Down);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(ListClicks::rowCount(*page.table()), 40);
    QTest::keyClick(day, Qt::Key_Down);
    EXPECT_EQ(reloads, 3);
    EXPECT_EQ(day->date(), QDate(2023, 3, 6));
}

TEST_F(CheckListPage, ViewAndDeleteWithNothingTickedNameTheirButton)
{
    clickOutlet<QPushButton>(page, QStringLiteral("editButton"));
    clickOutlet<QPushButton>(page, QStringLiteral("deleteButton"));
    ASSERT_EQ(alerts.alerts().size(), 2u);
    EXPECT_EQ(alerts.alerts()[0].messageText, "No Checks Selected");
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Please select a check before clicking the view button");
    EXPECT_EQ(alerts.alerts()[1].informativeText, "Please select a check before clicking the delete button");
}

TEST_F(CheckListPage, ViewAndADoubleClickOpenTheDetailWindowOfThatPaycheck)
{
    DrivenWindows windows;
    std::vector<qint64> opened;
    const auto record
        = [&opened](QDialog &window) { opened.push_back(dynamic_cast<DisplayCheck &>(window).minitCheckID); };
    windows.drive(record);
    windows.drive(record);
    tick(page, 1);
    clickOutlet<QPushButton>(page, QStringLiteral("editButton"));
    ListClicks::doubleClick(*page.table(), 3, 1);
    EXPECT_EQ(windows.identifiers(), (QStringList{"Id_Window_DisplayCheck", "Id_Window_DisplayCheck"}));
    EXPECT_EQ(opened, (std::vector<qint64>{ids[38], ids[36]}));
}

TEST_F(CheckListPage, StubsAloneOnThreeCheckStockAreRefusedAndThreeChecksGoToAPage)
{
    company.setCompany(T100::CheckPosition, "3-Per-Page");
    for (int row = 0; row < 4; ++row)
        tick(page, row);
    PrintToPdf pdf(testOutputPath(QStringLiteral("paycheck-list-three.pdf")));
    clickOutlet<QPushButton>(page, QStringLiteral("printNoStubButton"));
    EXPECT_EQ(alerts.messages(), QStringList{"Stubs cannot be printed alone on three-check stock"});
    EXPECT_EQ(pdf.panelsShown(), 0);

    clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
    EXPECT_EQ(pdfPageCount(pdf.path()), 2);
    renderPdfPages(pdf.path());
}

TEST_F(CheckListPage, ACancelledPrintCountsNothingAndANothingTickedPrintsNothing)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("paycheck-list-cancelled.pdf")));
    clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
    EXPECT_EQ(alerts.messages(), QStringList{"You must select at least one check to print"});
    EXPECT_EQ(pdf.panelsShown(), 0);

    const int before = UserDefaults::integerValue(QStringLiteral("PrintCount"));
    tick(page, 0);
    pdf.cancelNext();
    clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
    EXPECT_EQ(pdf.panelsShown(), 1);
    EXPECT_FALSE(QFile::exists(pdf.path()));
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("PrintCount")), before);
    clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("PrintCount")), before + 1);
}

TEST_F(CheckListPage, APaycheckChangedElsewhereReloadsTheListAndClearsTheTicks)
{
    tick(page, 0);
    company.db().execute(QStringLiteral("UPDATE T105 SET Memo = 'Bonus' WHERE Id = ?"), {ids[39]});
    NotificationCenter::defaultCenter().post(Notifications::updatePayCheckList);
    EXPECT_EQ(cell(page, 0, 5), "Bonus");
    EXPECT_TRUE(page.selection().empty());
    EXPECT_FALSE(isTicked(page, 0));
}

TEST_F(CheckListPage, AHeaderClickSortsByItsColumnEachWayAndClearsTheTicks)
{
    tick(page, 0);
    QHeaderView *header = page.table()->horizontalHeader();
    const auto clickHeader = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5));
    };
    clickHeader(1);
    EXPECT_EQ(cell(page, 0, 1), "1001");
    EXPECT_TRUE(page.selection().empty());
    EXPECT_FALSE(isTicked(page, 0));
    clickHeader(1);
    EXPECT_EQ(cell(page, 0, 1), "1040");
}

TEST_F(CheckListPage, NewCheckAsksTheMainWindowForThePaycheckWindow)
{
    QVariant asked;
    QObject receiver;
    NotificationCenter::defaultCenter().observe(Notifications::selectionChanged, &receiver,
                                                [&asked](const QVariant &object) { asked = object; });
    clickOutlet<QPushButton>(page, QStringLiteral("newButton"));
    EXPECT_EQ(asked.toString(), "New Check");
}

// Ten thousand paychecks (copies of one saved paycheck): the list holds them
// all, a paycheck ticked 9,000 rows down keeps its tick while the list scrolls
// to either end, and Print prints it.
TEST_F(CheckListPage, APaycheckTickedNineThousandRowsDownStaysTickedThroughScrollingAndIsPrinted)
{
    RowCopies::copy(company.db(), QStringLiteral("T105"), QStringLiteral("Id"), ids[0], 9960,
                    {{QStringLiteral("CheckNo"), QStringLiteral("2001 + i")}});
    clickOutlet<QPushButton>(page, QStringLiteral("refreshButton"));
    ListClicks::waitUntilFilled(*page.table());
    ASSERT_EQ(ListClicks::rowCount(*page.table()), 10000);

    tick(page, 9000);
    const QString number = cell(page, 9000, 1);
    QScrollBar *scroll = page.table()->verticalScrollBar();
    for (const int value : {0, scroll->maximum(), 0}) {
        scroll->setValue(value);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(isTicked(page, 9000));
    EXPECT_FALSE(isTicked(page, 8999));
    EXPECT_FALSE(isTicked(page, 9001));
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: " + number);
    EXPECT_EQ(labelText(preview(page), "Check Number"), number);

    PrintToPdf pdf(testOutputPath(QStringLiteral("paycheck-list-ten-thousand.pdf")));
    clickOutlet<QPushButton>(page, QStringLiteral("printButton"));
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(pdfPageCount(pdf.path()), 1);
    renderPdfPages(pdf.path());
    EXPECT_TRUE(pdfText(pdf.path()).contains(QStringLiteral("c%1c").arg(number.toInt(), 9, 10, QLatin1Char('0'))));
}

// A screen reader finds each tick as a check box named by its check's number,
// under a column named "Select"; Space, or the box's action, flips the tick and
// the selection line follows.
TEST_F(CheckListPage, EachTickIsACheckBoxNamedByItsCheckThatSpaceOrItsActionFlips)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page.table());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    const auto box = [list](int row) { return list->tableInterface()->cellAt(row, 0); };
    ASSERT_NE(box(2), nullptr);
    EXPECT_EQ(box(2)->text(QAccessible::Name), "Select check 1038");
    EXPECT_EQ(box(2)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(box(2)->state().checkable);
    EXPECT_FALSE(box(2)->state().checked);
    QStringList headers;
    for (int i = 0; i < list->childCount(); ++i) {
        if (QAccessibleInterface *child = list->child(i); child && child->role() == QAccessible::ColumnHeader)
            headers.append(child->text(QAccessible::Name));
    }
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers.front(), "Select");

    page.table()->setFocus();
    page.table()->setCurrentIndex(page.table()->model()->index(2, 3));
    QTest::keyClick(page.table(), Qt::Key_Space);
    EXPECT_TRUE(box(2)->state().checked);
    EXPECT_TRUE(isTicked(page, 2));
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: 1038");
    QTest::keyClick(page.table(), Qt::Key_Space);
    EXPECT_FALSE(isTicked(page, 2));
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"),
              "Click on the select box to select a check. Double click on a check for more options");

    box(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(isTicked(page, 2));
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: 1038");
}

// The check setup page and the layout designer post these when they close: the
// preview is drawn again from the saved setup, and the ticks stay.
struct SetupNotification {
    const char *name;
    const char *testName;
};

class CheckListPageAfterSetup : public CheckListPage, public ::testing::WithParamInterface<SetupNotification>
{ };

TEST_P(CheckListPageAfterSetup, ThePreviewIsDrawnAgainFromTheSavedSetupAndTheTicksStay)
{
    tick(page, 2);
    ASSERT_EQ(labelText(preview(page), "Company Name"), "Brindle Works LLC");
    company.setCompany(T100::Company1, QStringLiteral("Harbor Works"));
    NotificationCenter::defaultCenter().post(QLatin1String(GetParam().name));
    EXPECT_EQ(labelText(preview(page), "Company Name"), "Harbor Works");
    EXPECT_EQ(labelText(preview(page), "Check Number"), "1038");
    EXPECT_TRUE(isTicked(page, 2));
    EXPECT_EQ(shownText(page, "MiddleBoxLabel"), "Selected Checks: 1038");
}

INSTANTIATE_TEST_SUITE_P(Posted, CheckListPageAfterSetup,
                         ::testing::Values(SetupNotification{Notifications::updateCheckTable, "UpdateCheckTable"},
                                           SetupNotification{Notifications::updateAll, "UpdateAll"}),
                         [](const ::testing::TestParamInfo<SetupNotification> &posted) {
                             return std::string(posted.param.testName);
                         });

// Select All on a list read over several turns ticks the rows read later too,
// and the selection line names them all, in the list's order.
TEST_F(CheckListPage, SelectAllOnTenThousandPaychecksNamesEveryOneInTheSelectionLine)
{
    RowCopies::copy(company.db(), QStringLiteral("T105"), QStringLiteral("Id"), ids[0], 9960,
                    {{QStringLiteral("CheckNo"), QStringLiteral("2001 + i")}});
    clickOutlet<QPushButton>(page, QStringLiteral("selectAllButton"));
    ListClicks::waitUntilFilled(*page.table());
    ASSERT_EQ(ListClicks::rowCount(*page.table()), 10000);
    QStringList numbers;
    for (int row = 0; row < 10000; ++row)
        numbers.append(cell(page, row, 1));
    EXPECT_TRUE(isTicked(page, 9999));
    EXPECT_EQ(page.selection().checks().size(), 10000u);
    const QString line = shownText(page, "MiddleBoxLabel");
    const QString expected = "Selected Checks: " + numbers.join(QStringLiteral(", "));
    EXPECT_EQ(line.size(), expected.size());
    EXPECT_TRUE(line == expected) << line.left(120).toStdString();
}

// Select All on 5,000 paychecks: the selection line names them all but stands
// a few lines high, so that the list keeps its room on a 1366 by 768 screen.
TEST_F(CheckListPage, SelectAllOnFiveThousandPaychecksLeavesTheListItsRoom)
{
    RowCopies::copy(company.db(), QStringLiteral("T105"), QStringLiteral("Id"), ids[0], 4960,
                    {{QStringLiteral("CheckNo"), QStringLiteral("2001 + i")}});
    // The page fills the main window, which the screen holds to its size.
    page.setFixedSize(1366, 768);
    clickOutlet<QPushButton>(page, QStringLiteral("refreshButton"));
    ListClicks::waitUntilFilled(*page.table());
    QCoreApplication::processEvents();
    const int listHeight = page.table()->viewport()->height();

    clickOutlet<QPushButton>(page, QStringLiteral("selectAllButton"));
    ListClicks::waitUntilFilled(*page.table());
    QCoreApplication::processEvents();
    ASSERT_EQ(page.selection().checks().size(), 5000u);
    const auto *line = page.findChild<QLabel *>(QStringLiteral("MiddleBoxLabel"));
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Selected Checks: "))) << line->text().left(80).toStdString();
    EXPECT_EQ(line->text().count(QLatin1Char(',')), 4999);
    EXPECT_GE(page.table()->viewport()->height(), listHeight * 3 / 4)
        << "the list " << page.table()->viewport()->height() << " of " << listHeight << " pixels high";
}
