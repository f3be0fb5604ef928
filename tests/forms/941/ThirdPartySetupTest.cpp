
#include "forms/941/Form941Designee.h"
#include "forms/941/Form941Signer.h"
#include "forms/941/windows/Form941Scenes.h"
#include "platform/UserDefaults.h"
#include "store/Preferences.h"
#include "support/DrivenWindows.h"
#include "support/FaultFixtures.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"
#include "support/UnwritableDefaults.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class ThirdPartySetupTest : public ::testing::Test
{
protected:
    void SetUp() override { register941Scenes(); }

    TemporaryHome home;
    DrivenWindows windows;
};

TEST_F(ThirdPartySetupTest, SavedDesigneeIsShownAgainAndStoredAsTyped)
{
    windows.drive("Id_Windows_ThirdParty", [](QDialog &window) {
        typeInto(window, "txtPName", "Pat Lee");
        typeInto(window, "txtEIN", "01234");
        typeInto(window, "txtPhone", "555-0100");
        clickOutlet(window, "ckYes");
        clickOutlet(window, "btnSave");
    });
    runModalWindow("Views", "Id_Windows_ThirdParty");
    const Preferences settings;
    EXPECT_EQ(settings.getValue("DesigneeName"), "Pat Lee");
    EXPECT_EQ(settings.getValue("DesigneeEIN"), "01234");
    EXPECT_EQ(settings.getValue("DesigneeYes"), "1");

    windows.drive("Id_Windows_ThirdParty", [](QDialog &window) {
        EXPECT_EQ(window.findChild<QLineEdit *>("txtPhone")->text(), "555-0100");
        EXPECT_TRUE(window.findChild<QCheckBox *>("ckYes")->isChecked());
        typeInto(window, "txtPName", "Someone Else");
        clickOutlet(window, "btnClose");
    });
    runModalWindow("Views", "Id_Windows_ThirdParty");
    EXPECT_EQ(Preferences().getValue("DesigneeName"), "Pat Lee");
}

// On a full disk the four values are not saved, the settings file stays as it
// was, and the window says why and stays with what was typed.
TEST_F(ThirdPartySetupTest, ADesigneeThatCannotBeSavedIsSaidAndTheWindowStays)
{
    const SmallDisk disk(Preferences::settingsFolder());
    if (!disk.skipReason().isEmpty())
        GTEST_SKIP() << disk.skipReason().toStdString();
    Preferences{};
    const QByteArray before = readFile(Preferences::settingsFilePath());
    disk.fill();
    RecordedAlerts alerts;
    windows.drive("Id_Windows_ThirdParty", [&alerts](QDialog &window) {
        typeInto(window, "txtPName", "Pat Lee");
        clickOutlet(window, "ckYes");
        clickOutlet(window, "btnSave");
        ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
        EXPECT_TRUE(alerts.alerts()[0].informativeText.startsWith("The designee is not saved: "));
        EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("(No space left on device)"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.findChild<QLineEdit *>("txtPName")->text(), "Pat Lee");
        clickOutlet(window, "btnClose");
    });
    runModalWindow("Views", "Id_Windows_ThirdParty");
    EXPECT_EQ(readFile(Preferences::settingsFilePath()), before);
}

TEST_F(ThirdPartySetupTest, OnlyTheWholeNumberOneTicksTheBox)
{
    Preferences settings;
    for (const char *stored : {"yes", "", "2"}) {
        settings.setValue(23, "DesigneeYes", QLatin1String(stored));
        EXPECT_FALSE(Form941Designee::load(settings).allowed) << stored;
    }
    settings.setValue(23, "DesigneeYes", "1");
    EXPECT_TRUE(Form941Designee::load(settings).allowed);
}

TEST_F(ThirdPartySetupTest, TheSignerIsKeptForTheNextReturn)
{
    windows.drive("Id_Windows_Sign", [](QDialog &window) {
        typeInto(window, "txtName", "Dana Brindle");
        typeInto(window, "txtTitle", "Owner");
        clickOutlet(window, "btnSave");
    });
    runModalWindow("Views", "Id_Windows_Sign");
    EXPECT_EQ(Form941Signer::load().name, "Dana Brindle");
    EXPECT_EQ(Form941Signer::load().title, "Owner");
}

class SignerFaultTest : public ThirdPartySetupTest, public ::testing::WithParamInterface<DefaultsFaultRow>
{ };

// The three values are kept all together or not at all: a failed write says
// why, the window stays with what was typed, and the signer before is kept.
TEST_P(SignerFaultTest, ASignerThatCannotBeSavedIsSaidAndTheSignerBeforeIsKept)
{
    UnwritableDefaults unwritable(GetParam().fault);
    if (!unwritable.skipReason().isEmpty())
        GTEST_SKIP() << unwritable.skipReason().toStdString();
    ASSERT_EQ((Form941Signer{"Dana Brindle", "Owner", "555-0100"}.save()), std::nullopt);
    unwritable.start();
    RecordedAlerts alerts;
    windows.drive("Id_Windows_Sign", [&alerts, &unwritable](QDialog &window) {
        typeInto(window, "txtName", "Sam Okafor");
        typeInto(window, "txtTitle", "Treasurer");
        typeInto(window, "txtPhone", "555-0199");
        clickOutlet(window, "btnSave");
        ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
        EXPECT_EQ(alerts.alerts()[0].informativeText,
                  "The signer is not saved: the defaults file " + UserDefaults::filePath() + " cannot be written ("
                      + unwritable.reason() + "). What you entered is kept; save again once the file can be written.");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.findChild<QLineEdit *>("txtTitle")->text(), "Treasurer");
        clickOutlet(window, "btnClose");
    });
    runModalWindow("Views", "Id_Windows_Sign");

    const Form941Signer kept = Form941Signer::load();
    EXPECT_EQ(QStringList({kept.name, kept.title, kept.phone}), QStringList({"Dana Brindle", "Owner", "555-0100"}));
    const QByteArray file = readFile(UserDefaults::filePath());
    EXPECT_TRUE(file.contains("Form941SignerName=Dana Brindle")) << file.toStdString();
    EXPECT_FALSE(file.contains("Sam Okafor") || file.contains("Treasurer") || file.contains("555-0199"))
        << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, SignerFaultTest, ::testing::ValuesIn(defaultsFaultRows()), RowName());

} // namespace
