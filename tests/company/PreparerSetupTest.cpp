/*
 * Drives the preparer window through its fields and buttons and checks what reaches the settings.
 * A test opens the window, types into named outlets and clicks Save or Close, then looks at a new
 * Preferences, the file's bytes or the recorded alerts. The window hides after a good save and
 * after Close, but stays after a failed save.
 */
#include "SetupWindowFixture.h"

#include "company/windows/PreparerSetup.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class PreparerSetupTest : public SetupWindowFixture
{
protected:
    std::unique_ptr<PreparerSetup> open()
    {
        auto window = std::make_unique<PreparerSetup>();
        window->show();
        return window;
    }
};

TEST_F(PreparerSetupTest, TheValuesAreStoredAsTypedAndAreTheSameUnderEveryCompany)
{
    {
        auto window = open();
        typeInto(*window, "txtFName", "Smith & Co");
        typeInto(*window, "txtPName", " Pat \"P\" O'Neil");
        clickOutlet<QPushButton>(*window, "btnSave");
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(alerts.messages().isEmpty());
    }
    // Another company becomes the current one before the window opens again. The same texts must
    // appear, because the values belong to the user's settings and not to a company file.
    addCompanyFile(QStringLiteral("Other.dat"));
    CompanyConnections::select({CompanyConnections::folder(), QStringLiteral("Other.dat")});
    auto window = open();
    EXPECT_EQ(shownText(*window, "txtFName"), "Smith & Co");
    EXPECT_EQ(shownText(*window, "txtPName"), " Pat \"P\" O'Neil");
    EXPECT_EQ(Preferences().getValue("FName"), "Smith & Co");
}

TEST_F(PreparerSetupTest, CloseStoresNothing)
{
    // Comparing the whole file also catches a change to a setting other than the typed one.
    const QByteArray before = readFile(Preferences::settingsFilePath());
    auto window = open();
    typeInto(*window, "txtPTIN", "P01234567");
    clickOutlet<QPushButton>(*window, "btnClose");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readFile(Preferences::settingsFilePath()), before);
}

TEST_F(PreparerSetupTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStaysWithTheEntries)
{
    auto window = open();
    const QString file = Preferences::settingsFilePath();
    // With a folder in the file's place, the save has nothing it can write to.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    typeInto(*window, "txtCity", "Austin");
    clickOutlet<QPushButton>(*window, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("cannot be written"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownText(*window, "txtCity"), "Austin");

    // Once the file can be written again, the same window saves everything.
    QDir(file).removeRecursively();
    // Cleared so that the empty list below speaks for the second save alone.
    alerts.clear();
    clickOutlet<QPushButton>(*window, "btnSave");
    EXPECT_TRUE(alerts.messages().isEmpty());
    EXPECT_EQ(Preferences().getValue("City"), "Austin");
}

} // namespace
