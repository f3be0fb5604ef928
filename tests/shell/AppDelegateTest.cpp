#include "shell/AppDelegate.h"

#include "ShellFixtures.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/UrlOpener.h"
#include "shell/MainWindow.h"
#include "support/DrivenWindows.h"
#include "support/RecordedPages.h"
#include "support/StandInScenes.h"
#include "support/TestEnvironment.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

class AppDelegateTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::reset(); }

    // Triggers the main window's menu item that sends `action`.
    void choose(const char *action)
    {
        auto *item = window.findChild<QAction *>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }

    TemporaryHome home;
    CapturedConsole console;
    DrivenWindows runs;
    AppDelegate delegate;
    MainWindow window{delegate};
};

TEST_F(AppDelegateTest, TaxYearWarningRunsExactlyWhenTheYearIsNotTheTablesYear)
{
    StandInScenes warning{"Main", {"Id_Windows_Warning"}};
    const std::pair<QDate, int> cases[] = {
        {QDate(2023, 1, 1), 0},   {QDate(2023, 12, 31), 0}, {QDate(2024, 1, 1), 1},
        {QDate(2022, 12, 31), 1}, {QDate(2026, 12, 21), 1},
    };
    for (const auto &[day, shown] : cases) {
        Clock::set(QDateTime(day, QTime(12, 0)));
        const size_t before = runs.runs().size();
        delegate.applicationDidFinishLaunching();
        EXPECT_EQ(runs.runs().size() - before, size_t(shown)) << day.toString(Qt::ISODate).toStdString();
    }
    for (const ModalRun &run : runs.runs())
        EXPECT_EQ(run.identifier, "Id_Windows_Warning");
}

TEST_F(AppDelegateTest, MenuItemsRunTheirWindows)
{
    const struct {
        const char *action, *storyboard, *scene;
    } cases[] = {
        {"ImportEmployeeClicked", "Main", "Id_Windows_CSV"}, {"ExportPayrollData", "Report", "Id_Windows_Export"},
        {"AddCompany", "Wizard", "Id_Windows_AddCompany"},   {"SelectCompany", "Main", "SwitchAccountWindow"},
        {"DeleteCompany", "Main", "DeleteAccountWindow"},    {"RestoreCompany", "Main", "RestoreDatabaseWindow"},
        {"AboutBrindleway", "Main", "Id_window_about"},
    };
    for (const auto &c : cases) {
        // Registered under its own storyboard only: a run proves the storyboard too.
        StandInScenes scene{c.storyboard, {c.scene}};
        const size_t before = runs.runs().size();
        choose(c.action);
        ASSERT_EQ(runs.runs().size(), before + 1) << c.action;
        EXPECT_EQ(runs.runs().back().identifier, c.scene) << c.action;
    }
}

TEST_F(AppDelegateTest, MenuItemsOpenTheirWebPages)
{
    RecordedPages pages;
    const QString site = UrlOpener::siteBaseAddress();
    const std::pair<const char *, QString> cases[] = {
        {"OrderChecks", site + "/product_orderpaper.asp"},
        {"QuickStartGuide", site + "/mac_payroll_software/Brindleway_mac_guide.asp?s=Brindleway"},
        {"FAQs", site + "/faq.asp"},
        {"CheckforUpdate", site + "/mac_payroll_software/VersionChecker.asp?ver=" + Bundle::version()},
    };
    for (const auto &[action, address] : cases) {
        choose(action);
        ASSERT_FALSE(pages.addresses().isEmpty()) << action;
        EXPECT_EQ(pages.addresses().back(), address) << action;
    }
    EXPECT_EQ(pages.addresses().size(), 4);
}

TEST_F(AppDelegateTest, FileMenuItemsAskWhereToWrite)
{
    ScriptedFileChooser chooser; // every panel cancelled
    Clock::set(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    choose("BackupCurrentCompany");
    choose("DuplicateCurrentCompany");
    choose("ExportEmployeeList");

    const std::vector<FilePanelOptions> &panels = chooser.savePanels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0].proposedName, "CompanyBK12-20-2026");
    EXPECT_EQ(panels[0].fileTypes, QStringList{"dat"});
    EXPECT_EQ(panels[1].proposedName, "");
    EXPECT_EQ(panels[1].fileTypes, QStringList{"dat"});
    EXPECT_EQ(panels[2].fileTypes, QStringList{"csv"});
    EXPECT_TRUE(runs.runs().empty());
}

} // namespace
