/*
 * Works the deductions page and its detail window with clicks and typing, and compares the result
 * with the rows of T102. SetUp() switches deductions 1, 3 and 6 on and gives one employee an
 * amount for deduction 3, which makes that one impossible to switch off. Ticks change just the
 * page until Save writes all seven states together, while the detail window saves its one row by
 * itself and the page then takes up the new name. The states are compared as a string of seven
 * digits in ID order, so the start is 1010010.
 */
#include "SetupWindowFixture.h"

#include "company/windows/DeductionSetup.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DeductionSetupTest : public SetupWindowFixture
{
protected:
    void SetUp() override
    {
        SetupWindowFixture::SetUp();
        run(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID IN (1, 3, 6)"));
        run(QStringLiteral("INSERT INTO T103 (FName, LName, F1233) VALUES ('Ann', 'Baker', 25)"));
    }

    // The page must be opened after the rows are prepared, since the tests expect its boxes to
    // show them at once.
    std::unique_ptr<DeductionSetup> open()
    {
        auto page = std::make_unique<DeductionSetup>();
        page->show();
        return page;
    }

    static QCheckBox *box(const QWidget &page, const char *outlet) { return page.findChild<QCheckBox *>(outlet); }
};

TEST_F(DeductionSetupTest, ThePageShowsTheNamesAndStatesAndTheFourTaxesCannotBeChanged)
{
    auto page = open();
    EXPECT_EQ(box(*page, "ckHealthIns")->text(), "Health Insurance");
    // Box outlets and row names don't share a numbering: ckOther1 belongs to deduction 3 and
    // ckOther4 to deduction 6, and the caption is the row's own description.
    EXPECT_EQ(box(*page, "ckOther5")->text(), "Other 2");
    EXPECT_TRUE(box(*page, "ckOther1")->isChecked());
    EXPECT_FALSE(box(*page, "ck401K")->isChecked());
    for (const char *tax : {"ckFedIncomeTax", "ckStateTax", "ckMed", "ckSS"})
        EXPECT_FALSE(box(*page, tax)->isEnabled()) << tax;
    EXPECT_EQ(box(*page, "ckOther5")->property("tag").toInt(), 16);
}

TEST_F(DeductionSetupTest, UntickingADeductionAnEmployeeUsesNamesThemAndTicksItAgain)
{
    auto page = open();
    // The click first unticks the box; the page then finds Ann's 25 in F1233, warns, and ticks it
    // again.
    clickBox(*page, "ckOther1");
    ASSERT_EQ(alerts.messages(), QStringList{"Warning"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "Ann Baker used this deduction. Please set this deduction to zero for Ann Baker.");
    EXPECT_TRUE(box(*page, "ckOther1")->isChecked());

    alerts.clear();
    clickBox(*page, "ckOther4"); // deduction 6: nobody uses it
    clickBox(*page, "ck401K");   // ticking asks nothing
    EXPECT_TRUE(alerts.messages().isEmpty());
    EXPECT_FALSE(box(*page, "ckOther4")->isChecked());
    clickOutlet<QPushButton>(*page, "btnSave");
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The deduciton detail is saved!");
    // From 1010010, ticking deduction 2 gives 1110010 and unticking deduction 6 gives 1110000.
    // Deduction 3 stays on because its untick was undone.
    EXPECT_EQ(enabledStates("T102"), "1110000");
}

TEST_F(DeductionSetupTest, AFailureAtTheThirdRowLeavesAllSevenAsTheyWere)
{
    auto page = open();
    clickBox(*page, "ck401K");
    clickBox(*page, "ckOther4");
    // Injected after the page has loaded and the boxes were clicked, so the failure strikes the
    // save itself.
    failUpdatesOf(QStringLiteral("T102"), QStringLiteral("Enabled"), 3);
    clickOutlet<QPushButton>(*page, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    // Row 2 is written before the third row fails, so a save without a rollback would leave
    // 1110010 or similar here. The box checked next still shows the user's tick, ready for another
    // try.
    EXPECT_EQ(enabledStates("T102"), "1010010");
    EXPECT_TRUE(box(*page, "ck401K")->isChecked());
}

TEST_F(DeductionSetupTest, TheDetailOfADeductionInUseIsEditedAndItsNameComesBack)
{
    DrivenWindows windows;
    windows.drive([](QDialog &window) {
        EXPECT_EQ(shownText(window, "txtDesc"), "Health Insurance");
        // Single quotes are replaced by blanks as well, which is why the caption ends in a blank.
        typeInto(window, "txtDesc", "Medical 'Gold'");
        typeInto(window, "txtUplimit", "1200");
        clickBox(window, "ckBox14");
        clickOutlet<QPushButton>(window, "btnSave");
        // A successful save closes the window within the click, and a refused one leaves it open,
        // as the next test shows.
        EXPECT_FALSE(window.isVisible());
    });
    auto page = open();
    // Had this click opened a window, the list of identifiers below would hold two entries.
    clickOutlet<QPushButton>(*page, "btnChange2"); // deduction 2 is off: nothing opens
    clickOutlet<QPushButton>(*page, "btnChange1");
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Windows_DeductionDetail"});
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(box(*page, "ckHealthIns")->text(), "Medical  Gold ");
    const DataTable row = query(QStringLiteral("SELECT AnnualLimit, ExField1, Enabled FROM T102 WHERE ID = 1"));
    EXPECT_EQ(row.cell(0, 0).text(), "1200.0");
    EXPECT_EQ(row.cell(0, 1).text(), "1");
    // The deduction was on before the edit and must still be on after it.
    EXPECT_EQ(row.cell(0, 2).text(), "1");
}

TEST_F(DeductionSetupTest, TheDetailRefusesAnEmptyNameAndANegativeLimitAndKeepsItsEntriesAfterAFailedSave)
{
    DrivenWindows windows;
    // One window goes through three refusals in turn: an empty name, a negative limit, then a
    // database error. Each fixes the cause before it, so each save gets one step further.
    windows.drive([this](QDialog &window) {
        auto *description = window.findChild<QLineEdit *>("txtDesc");
        description->clear();
        clickOutlet<QPushButton>(window, "btnSave");
        EXPECT_TRUE(window.isVisible());
        typeInto(window, "txtDesc", "Dental");
        pasteInto(window, "txtUplimit", "-5");
        clickOutlet<QPushButton>(window, "btnSave");
        EXPECT_TRUE(window.isVisible());

        // Injected now, because the first two saves are stopped by the checks and would not reach
        // the database.
        failUpdatesOf(QStringLiteral("T102"), QStringLiteral("Description"));
        typeInto(window, "txtUplimit", "300");
        clickOutlet<QPushButton>(window, "btnSave");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(shownText(window, "txtDesc"), "Dental");
    });
    auto page = open();
    // The counter has to exist before the window opens to see a post made during it. It stays at
    // 0, so the page isn't told to reload names that were not saved.
    PostCounter refreshed(Notifications::deductionSetupRefresh);
    clickOutlet<QPushButton>(*page, "btnChange3");
    EXPECT_EQ(alerts.messages(), (QStringList{"Failed!", "Invalid Entry", "Failed!"}));
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The deduction description can't be empty!");
    EXPECT_EQ(refreshed.count, 0);
    EXPECT_EQ(query(QStringLiteral("SELECT Description FROM T102 WHERE ID = 3")).cell(0, 0).text(), "Dental Insurance");
}

} // namespace
