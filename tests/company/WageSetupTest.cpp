/*
 * Drives the wage page and the name window it opens. SetUp turns kinds 8 and 9 on, because a name
 * button opens its window only for a kind that is on. The tests follow the ticks and names from
 * the page to T201 and compare the nine Enabled cells as one text, in which the first character is
 * regular pay.
 */
#include "SetupWindowFixture.h"

#include "company/windows/WageSetup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class WageSetupTest : public SetupWindowFixture
{
protected:
    void SetUp() override
    {
        SetupWindowFixture::SetUp();
        run(QStringLiteral("UPDATE T201 SET Enabled = 1 WHERE ID IN (8, 9)"));
    }

    std::unique_ptr<WageSetup> open()
    {
        auto page = std::make_unique<WageSetup>();
        page->show();
        return page;
    }

    static QCheckBox *box(const QWidget &page, const char *outlet) { return page.findChild<QCheckBox *>(outlet); }
};

TEST_F(WageSetupTest, TheNameButtonsOpenKindsTwoToSixEightAndNineWhenTheyAreOn)
{
    DrivenWindows windows;
    auto page = open();
    EXPECT_FALSE(box(*page, "ckRegular1")->isEnabled());
    EXPECT_FALSE(box(*page, "checkBox1")->isEnabled());
    EXPECT_EQ(page->findChildren<QPushButton *>(QRegularExpression("^btnName")).size(), 7);
    EXPECT_EQ(page->findChild<QPushButton *>("btnName7"), nullptr); // tips keeps its name
    // The click leaves no trace in the list of windows below, which holds two entries for three
    // clicks.
    clickOutlet<QPushButton>(*page, "btnName5");                    // kind 5 is off
    clickOutlet<QPushButton>(*page, "btnName8");
    clickOutlet<QPushButton>(*page, "btnName9");
    EXPECT_EQ(windows.identifiers(), (QStringList{"Id_Windows_WageDescription", "Id_Windows_WageDescription"}));
    // The tag is not the kind: this button carries 5, while the console names the Id 8.
    EXPECT_EQ(page->findChild<QPushButton *>("btnName8")->property("tag").toInt(), 5);
    EXPECT_TRUE(console.lines.contains("The Id is 8"));
    EXPECT_TRUE(console.lines.contains("The Id is 9"));
}

TEST_F(WageSetupTest, ANameIsSavedTheTitleChangesAtOnceAndTheUnsavedStatesStay)
{
    DrivenWindows windows;
    // Set before the button is clicked, since these steps run on the window that click opens. The
    // first save is refused for the empty name, the second stores "Mileage", and the window stays
    // open after both.
    windows.drive([](QDialog &window) {
        EXPECT_EQ(shownText(window, "txtDesc"), "Other 1");
        window.findChild<QLineEdit *>("txtDesc")->clear();
        clickOutlet<QPushButton>(window, "btnSave");
        typeInto(window, "txtDesc", "Mileage");
        clickOutlet<QPushButton>(window, "btnSave");
        EXPECT_TRUE(window.isVisible());
    });
    auto page = open();
    // Ticked but not saved, to show that the new title arrives without the boxes being loaded
    // again.
    clickBox(*page, "ckBonus");
    clickOutlet<QPushButton>(*page, "btnName8");
    EXPECT_EQ(alerts.messages(), (QStringList{"Failed!", "Saved!"}));
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The wage description can't be empty!");
    EXPECT_EQ(box(*page, "ckOther")->text(), "Mileage");
    EXPECT_TRUE(box(*page, "ckBonus")->isChecked());
    EXPECT_EQ(query(QStringLiteral("SELECT Description FROM T201 WHERE ID = 8")).cell(0, 0).text(), "Mileage");
}

TEST_F(WageSetupTest, SavingNeverTurnsRegularPayOffAndAFailureChangesNoRow)
{
    // Regular pay is turned off in the file itself. It stays 0 through both saves below, so the
    // page leaves that row alone whatever it holds.
    run(QStringLiteral("UPDATE T201 SET Enabled = 0 WHERE ID = 1"));
    auto page = open();
    clickBox(*page, "ckTips");
    // Row 9 is the last one. The tips change in row 7 must be gone after the failure too, which is
    // why the text still reads "011100011".
    failUpdatesOf(QStringLiteral("T201"), QStringLiteral("Enabled"), 9);
    clickOutlet<QPushButton>(*page, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_EQ(enabledStates("T201"), "011100011");

    // Removes the fault by the name SetupFixture gives its trigger. The tick is still on the page,
    // so the same click now turns row 7 on: "011100111".
    run(QStringLiteral("DROP TRIGGER injectedFailure"));
    alerts.clear();
    clickOutlet<QPushButton>(*page, "btnSave");
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(enabledStates("T201"), "011100111");
}

} // namespace
