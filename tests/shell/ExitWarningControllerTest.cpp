#include "shell/ExitWarningController.h"

#include "ShellFixtures.h"
#include "support/RecordedPages.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ExitWarningControllerTest : public ::testing::Test
{
protected:
    CompanyHome home;
    RecordedAlerts alerts;
    RecordedPages pages;
    RecordedExits exits;
    ScriptedFileChooser chooser;
    ExitWarningController dialog;

    void SetUp() override { dialog.show(); }

    void click(const char *outlet) { clickOutlet<QPushButton>(dialog, QLatin1String(outlet)); }
};

TEST_F(ExitWarningControllerTest, ExitAndCancelEndTheRunWithTheirAnswers)
{
    struct Case {
        const char *button;
        int response;
        std::vector<int> exitStatuses;
    };
    const Case cases[] = {
        {"cancelButton", ExitWarningController::KeepMainWindow, {}},
        {"exitButton", ExitWarningController::CloseMainWindow, {0}},
    };
    for (const Case &c : cases) {
        ExitWarningController each;
        RecordedExits ends;
        each.show();
        QTest::mouseClick(each.findChild<QPushButton *>(c.button), Qt::LeftButton);
        EXPECT_FALSE(each.isVisible()) << c.button;
        EXPECT_EQ(each.result(), c.response) << c.button;
        EXPECT_EQ(ends.statuses(), c.exitStatuses) << c.button;
    }
}

TEST_F(ExitWarningControllerTest, OwnCloseButtonAnswersAsCancel)
{
    dialog.close();

    EXPECT_EQ(dialog.result(), ExitWarningController::KeepMainWindow);
    EXPECT_TRUE(exits.statuses().empty());
}

TEST_F(ExitWarningControllerTest, CheckForUpdateOpensThePageEachTimeAndStays)
{
    click("CheckForUpdate");
    click("CheckForUpdate");

    ASSERT_EQ(pages.addresses().size(), 2);
    EXPECT_TRUE(pages.addresses().front().contains("/mac_payroll_software/VersionChecker.asp?ver="));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(exits.statuses().empty());
}

TEST_F(ExitWarningControllerTest, OrderCheckPaperOpensThePageAndLetsTheMainWindowClose)
{
    click("orderCheckPaperButton");

    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses().front().endsWith("/product_orderpaper.asp?s=HarrowdenestoneMac"));
    EXPECT_EQ(dialog.result(), ExitWarningController::CloseMainWindow);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(exits.statuses().empty());
}

TEST_F(ExitWarningControllerTest, BackUpCancelledReturnsToTheDialog)
{
    click("backUpButton");

    ASSERT_EQ(chooser.savePanels().size(), 1u);
    EXPECT_TRUE(chooser.savePanels().front().directory.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_TRUE(exits.statuses().empty());
}

TEST_F(ExitWarningControllerTest, BackUpSavedCopiesReportsAndEnds)
{
    const QString target = home.documents() + "/CompanyBK.dat";
    chooser.answer(target);

    click("backUpButton");

    EXPECT_EQ(readFile(target), readFile(home.path("Company.dat")));
    EXPECT_EQ(alerts.messages(), QStringList{"Backup Saved"});
    EXPECT_EQ(dialog.result(), ExitWarningController::CloseMainWindow);
    EXPECT_EQ(exits.statuses(), std::vector<int>{0});
}

TEST_F(ExitWarningControllerTest, BackUpThatFailsSaysSoAndKeepsTheDialogOpen)
{
    const QString target = home.documents() + "/Taken.dat";
    writeFile(target, "an earlier back-up");
    chooser.answer(target);

    click("backUpButton");

    EXPECT_EQ(alerts.messages(), QStringList{"Backup Failed"});
    EXPECT_EQ(readFile(target), "an earlier back-up");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(exits.statuses().empty());
}

} // namespace
