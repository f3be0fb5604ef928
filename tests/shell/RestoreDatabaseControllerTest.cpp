#include "shell/RestoreDatabaseController.h"

#include "ShellWindowFixtures.h"
#include "store/Globals.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int noAnswer = 0;
constexpr int yesAnswer = 1;

const QString restoredQuestion =
    "Your database has been successfully restored. Would you like to switch accounts to that database right now?";

class RestoreDatabaseControllerTest : public ::testing::Test
{
protected:
    CompanyHome home;
    RecordedAlerts alerts;
    ScriptedFileChooser chooser;
    PostCounter switches{"SwitchDB"};
    RestoreDatabaseController window;
    QString backup;

    void SetUp() override
    {
        backup = home.documents() + "/AcmeBK12-20-2026.dat";
        makeCompanyFile(backup);
        window.show();
    }

    void restore(const QString &chosen)
    {
        chooser.answer(chosen);
        QTest::mouseClick(window.findChild<QPushButton *>("findFileButton"), Qt::LeftButton);
    }
};

TEST_F(RestoreDatabaseControllerTest, RestoredCopyStaysAndNoKeepsTheCurrentCompany)
{
    alerts.answer(noAnswer);

    restore(backup);

    EXPECT_EQ(readFile(home.path("AcmeBK12-20-2026.dat")), readFile(backup));
    ASSERT_EQ(alerts.messages(), QStringList{restoredQuestion});
    EXPECT_EQ(alerts.alerts().front().buttons, (QStringList{"No", "Yes"}));
    EXPECT_EQ(CompanyHome::savedDefaultDatabase(), "Company.dat");
    EXPECT_EQ(defaultDatabase, "Company.dat");
    EXPECT_EQ(switches.count, 0);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(chooser.openPanels().size(), 1u);
    EXPECT_EQ(chooser.openPanels().front().title, "Choose the database you want to restore");
    EXPECT_EQ(chooser.openPanels().front().fileTypes, QStringList{"dat"});
}

TEST_F(RestoreDatabaseControllerTest, YesSwitchesToTheRestoredFile)
{
    alerts.answer(yesAnswer);

    restore(backup);

    EXPECT_EQ(CompanyHome::savedDefaultDatabase(), "AcmeBK12-20-2026.dat");
    EXPECT_EQ(defaultDatabase, "AcmeBK12-20-2026.dat");
    EXPECT_EQ(switches.count, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RestoreDatabaseControllerTest, SameBackupTwiceIsRefusedTheSecondTime)
{
    alerts.answer(noAnswer);
    restore(backup);
    writeFile(home.path("AcmeBK12-20-2026.dat"), "changed since the first restore");
    alerts.clear();

    restore(backup);

    ASSERT_EQ(alerts.messages(), QStringList{"Database with this name already exists"});
    EXPECT_EQ(readFile(home.path("AcmeBK12-20-2026.dat")), "changed since the first restore");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RestoreDatabaseControllerTest, RefusesWhatIsNoCompanyDatabaseFile)
{
    QDir(home.documents()).mkpath("Backups");
    QDir(home.documents()).mkpath("Folder.dat");
    writeFile(home.documents() + "/Loud.DAT", readFile(backup));
    writeFile(home.documents() + "/Notes.dat", "a shopping list");
    writeFile(home.documents() + "/Empty.dat", "");
    const std::pair<QString, QString> cases[] = {
        {"Backups", "Invalid file selected"},
        {"Loud.DAT", "Invalid file selected"},
        {"Notes.dat", "Not a company database"},
        {"Empty.dat", "Not a company database"},
        {"Folder.dat", "Not a company database"},
    };
    const QStringList before = QDir(home.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto &[name, message] : cases) {
        alerts.clear();
        restore(home.documents() + "/" + name);
        EXPECT_EQ(alerts.messages(), QStringList{message}) << name.toStdString();
    }
    EXPECT_EQ(QDir(home.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(switches.count, 0);
}

TEST_F(RestoreDatabaseControllerTest, CancelledPanelDoesNothing)
{
    QTest::mouseClick(window.findChild<QPushButton *>("findFileButton"), Qt::LeftButton);

    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_FALSE(QFile::exists(home.path("AcmeBK12-20-2026.dat")));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
