#include "support/CheckWriterCompany.h"

#include "checkwriter/CheckCategories.h"
#include "checkwriter/WrittenChecks.h"
#include "checkwriter/windows/CheckWriterScenes.h"
#include "checkwriter/windows/MiscCheckListViewController.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "print/PageLabel.h"
#include "print/PageView.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/PageLabelText.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"
#include "widgets/ListTable.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class CheckWriterWindowsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Clock::set(QDateTime(QDate(2023, 3, 20), QTime(10, 0)));
        CompanyConnections::reset();
        registerCheckWriterScenes();
        company.setCompany(T100::CurrentCheckNo, 5001);
        for (const char *key : {"EditCall", "DuplicateCall", "EditCheck"})
            UserDefaults::remove(QLatin1String(key));
    }
    void TearDown() override
    {
        CompanyConnections::reset();
        Clock::reset();
    }

    // Writes the check of the editor that opens and saves it.
    static void writeCheck(QDialog &editor, const QString &payee, const QString &amount)
    {
        auto *payeeBox = editor.findChild<QComboBox *>(QStringLiteral("PayOrderInput"));
        payeeBox->setEditText(payee);
        typeInto(editor, QStringLiteral("DollarAmount"), amount);
        typeInto(editor, QStringLiteral("PayeeName"), payee);
        typeInto(editor, QStringLiteral("InputAddressLine1"), QStringLiteral("1 Pier Road"));
        typeInto(editor, QStringLiteral("Memo"), QStringLiteral("March rent"));
        clickOutlet(editor, QStringLiteral("Save"));
    }

    void tick(MiscCheckListViewController &page, int row) { ListClicks::tick(*page.checkListView, row); }

    CheckWriterCompany company;
    TemporaryHome home;
    RecordedAlerts alerts;
    DrivenWindows windows;
};

} // namespace

TEST_F(CheckWriterWindowsTest, ANewUserWritesAPrintsAndReportsACheckUnderANewCategory)
{
    windows.drive(QStringLiteral("AddCategoryWindow"), [](QDialog &window) {
        typeInto(window, QStringLiteral("textField"), QStringLiteral("Rent"));
        clickOutlet(window, QStringLiteral("addButton"));
    });
    windows.drive(QStringLiteral("CategoryEditorWindow"), [](QDialog &window) {
        clickOutlet(window, QStringLiteral("addButton"));
        clickOutlet(window, QStringLiteral("closeButton"));
    });
    windows.drive(QStringLiteral("Id_Windows"), [](QDialog &editor) {
        EXPECT_EQ(editor.findChild<QLabel *>(QStringLiteral("CheckNumber"))->text(), QStringLiteral("No.   5001"));
        clickOutlet(editor, QStringLiteral("Edit"));
        auto *category = editor.findChild<QComboBox *>(QStringLiteral("Category"));
        ASSERT_EQ(category->count(), 2);
        category->setCurrentIndex(1);
        writeCheck(editor, QStringLiteral("Harbor Rentals"), QStringLiteral("125.40"));
        EXPECT_EQ(editor.findChild<QLabel *>(QStringLiteral("amountString"))->text(),
                  QStringLiteral("One Hundred Twenty-five and 40/100"));
    });
    MiscCheckListViewController page;
    page.show(); // shown, it reloads
    clickOutlet(page, QStringLiteral("newButton"));
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(QLatin1Char('\n')).toStdString();

    ASSERT_EQ(ListClicks::rowCount(*page.checkListView), 1);
    const Check written = page.shownCheck(0);
    EXPECT_EQ(written.serialNumber, 2);
    EXPECT_EQ(written.checkNumber, 5001);
    EXPECT_EQ(written.category, 1);
    EXPECT_EQ(company.currentCheckNumber(), 5002);
    EXPECT_EQ(ListClicks::text(*page.checkListView, 0, 2), QStringLiteral("Harbor Rentals"));

    tick(page, 0);
    EXPECT_EQ(page.MiddleBoxLabel->text(), QStringLiteral("Selected Checks: 5001"));
    PrintToPdf pdf(testOutputPath(QStringLiteral("written-check-with-vouchers.pdf")));
    clickOutlet(page, QStringLiteral("printButton"));
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);
    const QString text = pdfText(pdf.path());
    for (const char *expected : {"Pay to: Harbor Rentals", "Amount: 125.4", "One Hundred Twenty-five and 40/100",
                                 "c000005001c", "a123456780a"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    renderPdfPages(pdf.path());

    windows.drive(QStringLiteral("Id_Windows_MISC"), [](QDialog &report) {
        const PageScene &scene = report.findChild<PageView *>(QStringLiteral("scrollView"))->scene();
        const QString dump = scene.dump();
        EXPECT_TRUE(dump.contains(QStringLiteral("\"Harbor Rentals\""))) << dump.toStdString();
        EXPECT_EQ(dump.count(QStringLiteral("\"$125.40\"")), 2) << dump.toStdString(); // the row and the total
        PrintToPdf reportPdf(testOutputPath(QStringLiteral("payments-report.pdf")));
        clickOutlet(report, QStringLiteral("printButton"));
        EXPECT_TRUE(pdfText(reportPdf.path()).contains(QStringLiteral("Grand Total:")));
        EXPECT_EQ(crowdedWords(reportPdf.path()), "");
        renderPdfPages(reportPdf.path());
    });
    EXPECT_EQ(runModalWindow(QStringLiteral("Report"), QStringLiteral("Id_Windows_MISC")), 0);
    EXPECT_EQ(windows.identifiers().count(QStringLiteral("Id_Windows_MISC")), 1);
}

TEST_F(CheckWriterWindowsTest, EditingKeepsTheNumberAndDuplicatingTakesTheNext)
{
    const Check first = company.saveCheck(QStringLiteral("Harbor Rentals"), 125.40);
    MiscCheckListViewController page;
    page.show(); // shown, it reloads

    windows.drive(QStringLiteral("Id_Windows"), [](QDialog &editor) {
        typeInto(editor, QStringLiteral("Memo"), QStringLiteral("April rent"));
        clickOutlet(editor, QStringLiteral("Save"));
    });
    tick(page, 0);
    clickOutlet(page, QStringLiteral("editButton"));
    EXPECT_FALSE(UserDefaults::boolValue(QStringLiteral("EditCall")));
    ASSERT_EQ(ListClicks::rowCount(*page.checkListView), 1);
    EXPECT_EQ(page.shownCheck(0).memo, QStringLiteral("April rent"));
    EXPECT_EQ(page.shownCheck(0).checkNumber, first.checkNumber);
    EXPECT_EQ(company.currentCheckNumber(), first.checkNumber + 1);

    tick(page, 0);
    clickOutlet(page, QStringLiteral("duplicateButton"));
    ASSERT_EQ(ListClicks::rowCount(*page.checkListView), 2);
    EXPECT_EQ(page.shownCheck(0).checkNumber, first.checkNumber + 1);
    EXPECT_EQ(page.shownCheck(0).payee, QStringLiteral("Harbor Rentals"));
    EXPECT_EQ(company.currentCheckNumber(), first.checkNumber + 2);
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(QLatin1Char('\n')).toStdString();

    tick(page, 0);
    tick(page, 1);
    clickOutlet(page, QStringLiteral("editButton"));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Too many checks selected")});
}

TEST_F(CheckWriterWindowsTest, AFailedSaveSaysSoAndKeepsTheEditorOpenWithItsEntries)
{
    company.refuse("INSERT ON T104");
    windows.drive(QStringLiteral("Id_Windows"), [this](QDialog &editor) {
        writeCheck(editor, QStringLiteral("Harbor Rentals"), QStringLiteral("125.40"));
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("The check was not saved")});
        EXPECT_EQ(editor.result(), 0);
        EXPECT_EQ(editor.findChild<QComboBox *>(QStringLiteral("PayOrderInput"))->currentText(),
                  QStringLiteral("Harbor Rentals"));
        alerts.answer(1); // "Don't Save"
        clickOutlet(editor, QStringLiteral("Cancel"));
    });
    MiscCheckListViewController page;
    clickOutlet(page, QStringLiteral("newButton"));
    EXPECT_EQ(company.currentCheckNumber(), 5001);
}

TEST_F(CheckWriterWindowsTest, OneHundredFiftyPayeesAreAllOfferedAndAChosenOneFillsTheAddress)
{
    for (int i = 0; i < 150; ++i)
        company.saveCheck(QStringLiteral("Payee %1").arg(i, 3, 10, QLatin1Char('0')), 1);
    windows.drive(QStringLiteral("Id_Windows"), [](QDialog &editor) {
        auto *payees = editor.findChild<QComboBox *>(QStringLiteral("PayOrderInput"));
        ASSERT_EQ(payees->count(), 150);
        payees->setCurrentIndex(149);
        Q_EMIT payees->activated(149);
        EXPECT_EQ(editor.findChild<QLineEdit *>(QStringLiteral("PayeeName"))->text(), QStringLiteral("Payee 149"));
        EXPECT_EQ(editor.findChild<QLineEdit *>(QStringLiteral("InputAddressLine1"))->text(),
                  QStringLiteral("1 Main St"));
    });
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows"));
    EXPECT_EQ(windows.identifiers().count(QStringLiteral("Id_Windows")), 1);
}

TEST_F(CheckWriterWindowsTest, ABadAmountIsRefusedAndTheFieldMarked)
{
    windows.drive(QStringLiteral("Id_Windows"), [this](QDialog &editor) {
        for (const char *amount : {"0", "-1", "12.345"}) {
            alerts.clear();
            writeCheck(editor, QStringLiteral("Harbor Rentals"), QLatin1String(amount));
            EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Invalid amount entered")}) << amount;
        }
        // The words line never reads "Zero and 0/100" for an amount a check cannot carry.
        auto *words = editor.findChild<QLabel *>(QStringLiteral("amountString"));
        const std::pair<const char *, const char *> typed[] = {
            {"12.345", "A check is paid in whole cents: enter at most two decimals."},
            {"-5", "The amount of a check must be more than 0."},
            {"12000000", "Brindleway does not support checks 10 million or larger"},
            {"12.34", "Twelve and 34/100"},
        };
        for (const auto &[amount, shown] : typed) {
            typeInto(editor, QStringLiteral("DollarAmount"), QLatin1String(amount));
            EXPECT_EQ(words->text(), QLatin1String(shown)) << amount;
        }
        auto *dollars = editor.findChild<QLineEdit *>(QStringLiteral("DollarAmount"));
        dollars->selectAll();
        QTest::keyClick(dollars, Qt::Key_Backspace);
        QTest::keyClick(dollars, Qt::Key_Return);
        EXPECT_EQ(words->text(), QString());
        alerts.clear();
        typeInto(editor, QStringLiteral("DollarAmount"), QStringLiteral("10000000"));
        clickOutlet(editor, QStringLiteral("Save"));
        ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Amount entered is too large")});
        EXPECT_EQ(alerts.alerts()[0].informativeText,
                  QStringLiteral("Brindleway does not support checks 10 million or larger"));
        alerts.answer(1);
        clickOutlet(editor, QStringLiteral("Cancel"));
    });
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows"));
    EXPECT_EQ(company.rowCount(QStringLiteral("T104")), 0);
}

TEST_F(CheckWriterWindowsTest, RebuildingTheCategoriesKeepsTheChosenOne)
{
    company.addCategory(1, QStringLiteral("Rent"));
    company.addCategory(2, QStringLiteral("Taxes"));
    windows.drive(QStringLiteral("AddCategoryWindow"), [](QDialog &window) {
        typeInto(window, QStringLiteral("textField"), QStringLiteral("Advertising"));
        clickOutlet(window, QStringLiteral("addButton"));
    });
    windows.drive(QStringLiteral("CategoryEditorWindow"), [](QDialog &window) {
        clickOutlet(window, QStringLiteral("addButton"));
        window.close(); // the title bar's close
    });
    windows.drive(QStringLiteral("Id_Windows"), [](QDialog &editor) {
        auto *category = editor.findChild<QComboBox *>(QStringLiteral("Category"));
        category->setCurrentIndex(category->findText(QStringLiteral("Taxes")));
        clickOutlet(editor, QStringLiteral("Edit"));
        EXPECT_EQ(category->count(), 4);
        EXPECT_EQ(category->currentText(), QStringLiteral("Taxes"));
    });
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows"));
}

TEST_F(CheckWriterWindowsTest, APeriodWithMoreRowsThanASheetPrintsOnSeveralPages)
{
    for (int i = 0; i < 80; ++i)
        company.saveCheck(QStringLiteral("Payee %1").arg(i), 10.10, QDate(2023, 3, 10));
    windows.drive(QStringLiteral("Id_Windows_MISC"), [](QDialog &report) {
        PrintToPdf pdf(testOutputPath(QStringLiteral("payments-report-pages.pdf")));
        clickOutlet(report, QStringLiteral("printButton"));
        ASSERT_EQ(pdfPageCount(pdf.path()), 2);
        EXPECT_TRUE(pdfText(pdf.path()).contains(QStringLiteral("$808.00")));
        for (int page = 1; page <= 2; ++page) {
            const QString text = pdfPageText(pdf.path(), page);
            EXPECT_TRUE(text.contains(QStringLiteral("Check #")) && text.contains(QStringLiteral("Amount")))
                << "page " << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 2").arg(page))) << "page " << page;
        }
        EXPECT_EQ(crowdedWords(pdf.path()), "");
        renderPdfPages(pdf.path());
    });
    runModalWindow(QStringLiteral("Report"), QStringLiteral("Id_Windows_MISC"));
    EXPECT_EQ(windows.identifiers().count(QStringLiteral("Id_Windows_MISC")), 1);
}

TEST_F(CheckWriterWindowsTest, DeletingAsksFirstAndCancelKeepsTheChecksAndTheirTicks)
{
    company.saveCheck(QStringLiteral("Kept"), 10);
    company.saveCheck(QStringLiteral("Deleted"), 20);
    MiscCheckListViewController page;
    page.show();
    tick(page, 0);
    clickOutlet(page, QStringLiteral("deleteButton")); // "Cancel"
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Are you sure you want to delete the selected checks?")});
    EXPECT_EQ(page.selection().checks().size(), 1u);
    EXPECT_EQ(company.rowCount(QStringLiteral("T104")), 2);

    alerts.answer(1); // "Confirm"
    clickOutlet(page, QStringLiteral("deleteButton"));
    ASSERT_EQ(ListClicks::rowCount(*page.checkListView), 1);
    EXPECT_EQ(page.shownCheck(0).payee, QStringLiteral("Kept"));
    EXPECT_TRUE(page.selection().empty());
}

TEST_F(CheckWriterWindowsTest, ThreeCheckStockPrintsFourTickedChecksOnTwoPagesWithEitherButton)
{
    company.setCompany(T100::CheckPosition, "3-Per-Page");
    for (const char *payee : {"First", "Second", "Third", "Fourth"})
        company.saveCheck(QLatin1String(payee), 10);
    MiscCheckListViewController page;
    page.show();
    clickOutlet(page, QStringLiteral("selectAllButton"));
    EXPECT_EQ(page.selection().checks().size(), 4u);
    for (const char *button : {"printButton", "printNoStubButton"}) {
        PrintToPdf pdf(testOutputPath(QStringLiteral("written-checks-three-per-page.pdf")));
        clickOutlet(page, QLatin1String(button));
        EXPECT_EQ(pdfPageCount(pdf.path()), 2) << button;
        EXPECT_FALSE(pdfText(pdf.path()).contains(QStringLiteral("Pay to: "))) << button;
    }
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("PrintCount")), 2);
}

TEST_F(CheckWriterWindowsTest, TheCategoryEditorRenamesTheChosenCategoryOnlyAndAsksForAChoiceFirst)
{
    company.addCategory(1, QStringLiteral("Rent"));
    company.addCategory(2, QStringLiteral("Rent"));
    windows.drive(QStringLiteral("EditCategoryWindow"), [](QDialog &window) {
        auto *name = window.findChild<QLineEdit *>(QStringLiteral("textEditor"));
        EXPECT_EQ(name->text(), QStringLiteral("Rent"));
        typeInto(window, QStringLiteral("textEditor"), QStringLiteral("Office rent"));
        clickOutlet(window, QStringLiteral("saveButton"));
    });
    windows.drive(QStringLiteral("CategoryEditorWindow"), [this](QDialog &window) {
        clickOutlet(window, QStringLiteral("editButton"));
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Select a category to edit")});
        // The information names the button as it reads.
        EXPECT_EQ(alerts.alerts()[0].informativeText,
                  QStringLiteral("Click on a category before clicking the Rename button"));
        EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("editButton"))->text(), QStringLiteral("Rename"));
        auto *list = window.findChild<QListWidget *>(QStringLiteral("categoryTable"));
        list->setCurrentRow(1);
        clickOutlet(window, QStringLiteral("editButton"));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("Office rent"));
        clickOutlet(window, QStringLiteral("closeButton"));
    });
    runModalWindow(QStringLiteral("Main"), QStringLiteral("CategoryEditorWindow"));
    EXPECT_EQ(windows.identifiers().count(QStringLiteral("EditCategoryWindow")), 1);
    const std::vector<CheckCategories::Category> stored = CheckCategories::stored(company.db());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, QStringLiteral("Rent"));
    EXPECT_EQ(stored[1].name, QStringLiteral("Office rent"));
}

// The check setup page and the layout designer post these when they close: the
// preview is drawn again from the saved setup, and the ticks stay.
struct SetupNotification {
    const char *name;
    const char *testName;
};

class WrittenChecksAfterSetup : public CheckWriterWindowsTest, public ::testing::WithParamInterface<SetupNotification>
{ };

TEST_P(WrittenChecksAfterSetup, ThePreviewIsDrawnAgainFromTheSavedSetupAndTheTicksStay)
{
    company.saveCheck(QStringLiteral("Harbor Rentals"), 10);
    company.saveCheck(QStringLiteral("Pier Supply"), 20);
    MiscCheckListViewController page;
    page.show();
    tick(page, 1);
    const PageScene &preview = page.findChild<PageView *>(QStringLiteral("boxView"))->scene();
    ASSERT_EQ(labelText(preview, QStringLiteral("Company Name")), QStringLiteral("Brindle Works LLC"));
    company.setCompany(T100::Company1, QStringLiteral("Harbor Works"));
    NotificationCenter::defaultCenter().post(QLatin1String(GetParam().name));
    const PageScene &redrawn = page.findChild<PageView *>(QStringLiteral("boxView"))->scene();
    EXPECT_EQ(labelText(redrawn, QStringLiteral("Company Name")), QStringLiteral("Harbor Works"));
    EXPECT_EQ(labelText(redrawn, QStringLiteral("Payee Name")), QStringLiteral("Harbor Rentals"));
    EXPECT_EQ(page.selection().checks().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Posted, WrittenChecksAfterSetup,
                         ::testing::Values(SetupNotification{Notifications::updateCheckTable, "UpdateCheckTable"},
                                           SetupNotification{Notifications::updateAll, "UpdateAll"}),
                         [](const ::testing::TestParamInfo<SetupNotification> &posted) {
                             return std::string(posted.param.testName);
                         });
