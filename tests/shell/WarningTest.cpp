#include "shell/Warning.h"

#include "ShellFixtures.h"
#include "platform/Clock.h"
#include "support/RecordedPages.h"
#include "widgets/LinkLabel.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(WarningTest, NamesTheTablesYearWhateverTheCalendarSays)
{
    Clock::set(QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
    Warning window;
    Clock::reset();

    EXPECT_EQ(window.findChild<QLabel *>("lbMsg")->text(),
              "You are using year 2023's tax table. we strongly encourage you to use current year's tax table.");
}

TEST(WarningTest, LinkOpensTheUpdateCheckAndLeavesTheWindowOpen)
{
    RecordedPages pages;
    Warning window;
    window.show();

    QTest::mouseClick(window.findChild<LinkLabel *>("lbLink"), Qt::LeftButton);

    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses().front().contains("/mac_payroll_software/VersionChecker.asp?ver="));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
