#include "shell/Forms.h"

#include "ShellFixtures.h"
#include "support/DrivenWindows.h"
#include "support/RecordedPages.h"
#include "support/StandInScenes.h"
#include "support/TestEnvironment.h"
#include "widgets/LinkLabel.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FormsTest : public ::testing::Test
{
protected:
    StandInScenes scenes{"Main", {"Id_Windows_W2", "Id_Window_W3", "Id_Windows_941", "Id_Windows_Form940"}};
    DrivenWindows runs;
    RecordedAlerts alerts;
    RecordedPages pages;
    Forms page;

    void click(const char *outlet) { clickOutlet(page, QLatin1String(outlet)); }
};

TEST_F(FormsTest, ButtonsAndLinksOpenTheirFormWindows)
{
    const std::pair<const char *, const char *> cases[] = {
        {"w3forms", "Id_Window_W3"},         {"f941forms", "Id_Windows_941"},  {"label1", "Id_Windows_941"},
        {"f940forms", "Id_Windows_Form940"}, {"label2", "Id_Windows_Form940"},
    };
    for (const auto &[outlet, scene] : cases) {
        const size_t before = runs.runs().size();
        click(outlet);
        ASSERT_EQ(runs.runs().size(), before + 1) << outlet;
        EXPECT_EQ(runs.runs().back().identifier, scene) << outlet;
    }
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(FormsTest, W2ButtonShowsTheNoteBeforeTheWindow)
{
    alerts.onPresent([this](const Alert &) { EXPECT_TRUE(runs.runs().empty()); });

    click("w2forms");

    ASSERT_EQ(alerts.messages(), QStringList{"Attention"});
    EXPECT_TRUE(alerts.alerts().front().informativeText.startsWith(
        "1. Brindleway has automatically populated all the fields in this W-2 form.\r\n\r\n2. Any changes"));
    EXPECT_EQ(runs.identifiers(), QStringList{"Id_Windows_W2"});
}

TEST_F(FormsTest, LinkRunsOnceHoweverOftenThePageWasShown)
{
    for (int shown = 0; shown < 3; ++shown) {
        page.show();
        page.hide();
    }

    click("label1");

    EXPECT_EQ(runs.identifiers(), QStringList{"Id_Windows_941"});
}

TEST_F(FormsTest, WebLinksOpenTheUpdateCheckAndTheReprintPage)
{
    click("label3");
    click("label4");

    ASSERT_EQ(pages.addresses().size(), 2);
    EXPECT_TRUE(pages.addresses().at(0).contains("/mac_payroll_software/VersionChecker.asp?ver="));
    EXPECT_TRUE(pages.addresses().at(1).endsWith("/payroll-software/reprint_previous_tax_forms.asp"));
}

} // namespace
