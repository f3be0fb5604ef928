#include "shell/SwitchAccountController.h"

#include "ShellFixtures.h"
#include "platform/Notifications.h"
#include "shell/CompanyFileTable.h"
#include "store/CompanyConnections.h"
#include "support/FaultFixtures.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

class SwitchAccountControllerTest : public ::testing::Test
{
protected:
    CompanyHome home;
    RecordedAlerts alerts;
    PostCounter switches{Notifications::switchDB};

    struct Window {
        SwitchAccountController window;
        CompanyFileTable *table = window.findChild<CompanyFileTable *>("accountsTable");

        Window() { window.show(); }

        void select(const QString &name)
        {
            const QList<QTableWidgetItem *> found = table->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            table->selectRow(found.front()->row());
        }

        void open() { QTest::mouseClick(window.findChild<QPushButton *>("openButton"), Qt::LeftButton); }
    };
};

TEST_F(SwitchAccountControllerTest, ListsOnlyFilesEndingInLowerCaseDat)
{
    QFile::remove(home.path("Company.dat"));
    makeCompanyFile(home.path("Acme.dat"));
    writeFile(home.path("Loud.DAT"), "capitals");
    writeFile(home.path("notes.txt"), "text");
    QDir(home.folder()).mkpath("Archive");
    QDir(home.folder()).mkpath("Folder.dat");

    Window w;

    ASSERT_EQ(w.table->rowCount(), 1);
    EXPECT_EQ(w.table->item(0, 0)->text(), "Acme");
    EXPECT_FALSE(w.table->item(0, 1)->text().isEmpty());
}

TEST_F(SwitchAccountControllerTest, EmptyFolderOpenAsksToSelectAnAccount)
{
    QFile::remove(home.path("Company.dat"));
    Window w;

    w.open();

    EXPECT_EQ(w.table->rowCount(), 0);
    ASSERT_EQ(alerts.messages(), QStringList{"Select an account"});
    EXPECT_EQ(alerts.alerts().front().informativeText, "Click on the account you want to switch to");
    EXPECT_EQ(switches.count, 0);
}

TEST_F(SwitchAccountControllerTest, OpenMakesTheChosenFileCurrentAndPostsSwitchDbOnce)
{
    makeCompanyFile(home.path("Acme.dat"));
    CapturedConsole console;
    Window w;
    w.select("Acme");

    w.open();

    EXPECT_EQ(CompanyHome::savedDefaultDatabase(), "Acme.dat");
    EXPECT_EQ(CompanyConnections::fileName(), "Acme.dat");
    EXPECT_EQ(switches.count, 1);
    EXPECT_TRUE(console.lines.contains("Acme.dat"));
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(SwitchAccountControllerTest, DoubleClickSwitchesAsOpenDoes)
{
    makeCompanyFile(home.path("Acme.dat"));
    Window w;
    w.select("Acme");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const QRect cell = w.table->visualItemRect(w.table->findItems("Acme", Qt::MatchExactly).front());

    QTest::mouseClick(w.table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w.table->viewport(), Qt::LeftButton, {}, cell.center());

    EXPECT_EQ(CompanyHome::savedDefaultDatabase(), "Acme.dat");
    EXPECT_EQ(switches.count, 1);
    EXPECT_FALSE(w.window.isVisible());
}

TEST_F(SwitchAccountControllerTest, FileThatIsNoCompanyDatabaseLeavesTheCurrentCompany)
{
    writeFile(home.path("Broken.dat"), "this is no database");
    const QByteArray settings = CompanyHome::settingsBytes();
    Window w;
    w.select("Broken");

    w.open();

    ASSERT_EQ(alerts.messages(), QStringList{"Cannot open this account"});
    EXPECT_EQ(CompanyHome::settingsBytes(), settings);
    EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
    EXPECT_EQ(switches.count, 0);
    EXPECT_TRUE(w.window.isVisible());
}

// Stored in the settings, a name XML cannot hold would leave them unreadable at
// the next start; a carriage return would read back as a line feed, naming
// another file; every other control character is refused by the same rule.
TEST_F(SwitchAccountControllerTest, ANameWithAControlCharacterIsRefusedAndTheCurrentCompanyStays)
{
    const std::pair<QString, const char *> cases[] = {
        {"\u0001Acme", "U+0001"}, {"Ac\rme", "U+000D"},     {"Ac\nme", "U+000A"},
        {"Ac\tme", "U+0009"},     {"Ac\u007fme", "U+007F"},
    };
    for (const auto &[name, character] : cases) {
        SCOPED_TRACE(character);
        makeCompanyFile(home.path(name + ".dat"));
        const QByteArray settings = CompanyHome::settingsBytes();
        const std::map<QString, QByteArray> companies = companyFileBytes(home.folder());
        const OutsideWrites outside;
        alerts.clear();
        Window w;
        w.select(name);

        w.open();

        ASSERT_EQ(alerts.messages(), QStringList{"Cannot open this account"});
        EXPECT_EQ(alerts.alerts()[0].informativeText,
                  QStringLiteral("The company file name holds the character %1, which a company file name cannot "
                                 "hold. Choose a name without control characters. The current account stays selected.")
                      .arg(QLatin1String(character)));
        EXPECT_EQ(CompanyHome::settingsBytes(), settings);
        EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
        EXPECT_EQ(switches.count, 0);
        EXPECT_EQ(companyFileBytes(home.folder()), companies);
        EXPECT_EQ(outside.changes(), QStringList());
    }
}

TEST_F(SwitchAccountControllerTest, CompanyFileGoneSinceListingLeavesTheCurrentCompany)
{
    makeCompanyFile(home.path("Acme.dat"));
    Window w;
    w.select("Acme");
    QFile::remove(home.path("Acme.dat"));

    w.open();

    EXPECT_EQ(alerts.messages(), QStringList{"Cannot open this account"});
    EXPECT_EQ(CompanyHome::savedDefaultDatabase(), "Company.dat");
    EXPECT_EQ(switches.count, 0);
    EXPECT_EQ(w.table->rowCount(), 1);
}

} // namespace
