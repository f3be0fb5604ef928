#include "shell/Tools.h"

#include "ShellFixtures.h"
#include "support/DrivenWindows.h"
#include "support/RecordedPages.h"
#include "support/StandInScenes.h"
#include "support/TestEnvironment.h"
#include "widgets/LinkLabel.h"

#include <gtest/gtest.h>

namespace {

// The page with the calculator's scene registered and its modal runs recorded.
class ToolsWithCalculatorTest : public ::testing::Test
{
protected:
    StandInScenes calculator{"Report", {"Id_Windows_GT"}};
    DrivenWindows runs;
    Tools page;
};

TEST_F(ToolsWithCalculatorTest, EttLinkOpensTheCalculatorWithCaliforniaFigures)
{
    clickOutlet<LinkLabel>(page, "CalEtt");

    ASSERT_EQ(runs.runs().size(), 1u);
    const ModalRun &run = runs.runs().front();
    EXPECT_EQ(run.identifier, "Id_Windows_GT");
    EXPECT_EQ(run.properties.value("mRate").toDouble(), 0.1);
    EXPECT_EQ(run.properties.value("mupLimite").toDouble(), 7000.0);
    EXPECT_EQ(run.properties.value("mTitle").toString(), "California ETT Calculator");
}

TEST_F(ToolsWithCalculatorTest, GeneralLinkLeavesTheCalculatorItsOwnDefaults)
{
    clickOutlet<LinkLabel>(page, "GeneraltaxCal");

    ASSERT_EQ(runs.runs().size(), 1u);
    EXPECT_EQ(runs.runs().front().identifier, "Id_Windows_GT");
    EXPECT_TRUE(runs.runs().front().properties.isEmpty());
}

TEST(ToolsTest, CalculatorNotYetBuiltWritesOneConsoleLine)
{
    DrivenWindows runs;
    CapturedConsole console;
    Tools page;

    clickOutlet<LinkLabel>(page, "CalEtt");

    EXPECT_TRUE(runs.runs().empty());
    EXPECT_EQ(console.lines.size(), 1);
}

TEST(ToolsTest, HelpLinkOpensTheToolsGuide)
{
    RecordedPages pages;
    CapturedConsole console;
    Tools page;

    clickOutlet<LinkLabel>(page, "ToolHelp");

    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses().front().endsWith("/payroll-software/guide_tools.asp?s=BrindlewayMAC"));
    EXPECT_EQ(console.lines, QStringList{pages.addresses().front()});
}

} // namespace
