#include "SetupWindowFixture.h"

#include "company/windows/CheckReportDateViewController.h"
#include "platform/Notifications.h"
#include "store/Globals.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CheckReportDateViewControllerTest : public SetupWindowFixture
{
protected:
    std::unique_ptr<CheckReportDateViewController> open()
    {
        auto window = std::make_unique<CheckReportDateViewController>();
        window->show();
        return window;
    }
};

TEST_F(CheckReportDateViewControllerTest, AnythingButDateSubmittedOpensOnTheEndDateAndSavingItStoresDateEndPeriod)
{
    for (const char *stored : {"", "datesubmitted", "Other"}) {
        run(QStringLiteral("UPDATE T101 SET ExtraText3 = ?"), {QString::fromLatin1(stored)});
        auto window = open();
        EXPECT_TRUE(isOn(*window, "rdPayEndingDate")) << stored;
        EXPECT_FALSE(isOn(*window, "rdPayCheckDate")) << stored;
        PostCounter refreshed(Notifications::companySetupRefresh);
        clickOutlet<QPushButton>(*window, "btnSave");
        EXPECT_EQ(companyCell("ExtraText3"), "DateEndPeriod") << stored;
        EXPECT_EQ(refreshed.count, 1);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(CheckReportDateViewControllerTest, SavingThePayDateLeavesThePeriodColumnOfThisRunAlone)
{
    auto window = open();
    clickOutlet(*window, "rdPayCheckDate");
    clickOutlet<QPushButton>(*window, "btnSave");
    EXPECT_EQ(companyCell("ExtraText3"), "DateSubmitted");
    EXPECT_EQ(reportDateColumn, "DateEndPeriod");
}

TEST_F(CheckReportDateViewControllerTest, AFailedSaveSaysSoAndKeepsTheWindowOpen)
{
    failUpdatesOf(QStringLiteral("T101"), QStringLiteral("ExtraText3"));
    auto window = open();
    clickOutlet(*window, "rdPayCheckDate");
    PostCounter refreshed(Notifications::companySetupRefresh);
    clickOutlet<QPushButton>(*window, "btnSave");
    EXPECT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(console.lines.last().startsWith("Create Database Error: "));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(isOn(*window, "rdPayCheckDate"));
    EXPECT_EQ(refreshed.count, 0);
    EXPECT_EQ(companyCell("ExtraText3"), "DateEndPeriod");
}

// The basis governs the reports; the tax forms count wages when paid, and the window says so.
TEST_F(CheckReportDateViewControllerTest, TheWindowSaysTheFormsGoByThePayDate)
{
    auto window = open();
    const auto *note = window->findChild<QLabel *>("lbFormsNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Forms 941, 940, W-2 and W-3 always count paychecks by their pay date.");
}

TEST_F(CheckReportDateViewControllerTest, CloseWritesNothing)
{
    auto window = open();
    clickOutlet(*window, "rdPayCheckDate");
    clickOutlet<QPushButton>(*window, "btnClose");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(companyCell("ExtraText3"), "DateEndPeriod");
    EXPECT_TRUE(alerts.messages().isEmpty());
}

} // namespace
