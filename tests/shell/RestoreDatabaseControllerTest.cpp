#include "shell/RestoreDatabaseController.h"

#include "ShellFixtures.h"
#include "paycheck/windows/AddPayCheck.h"
#include "platform/Notifications.h"
#include "shell/CompanyFileTable.h"
#include "shell/CompanySwitcher.h"
#include "shell/DeleteAccountController.h"
#include "store/CompanyConnections.h"
#include "store/CompanyDatabase.h"
#include "store/Preferences.h"
#include "support/FaultFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int noAnswer = 0;
constexpr int yesAnswer = 1;
constexpr int deleteAnswer = 1;

const QString restoredQuestion
    = "Your database has been successfully restored. Would you like to switch accounts to that database right now?";

class RestoreDatabaseControllerTest : public ::testing::Test
{
protected:
    CompanyHome home;
    RecordedAlerts alerts;
    ScriptedFileChooser chooser;
    PostCounter switches{Notifications::switchDB};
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
    EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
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
    EXPECT_EQ(CompanyConnections::fileName(), "AcmeBK12-20-2026.dat");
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
        {"Backups", "Invalid file selected"},     {"Loud.DAT", "Invalid file selected"},
        {"Notes.dat", "Not a company database"},  {"Empty.dat", "Not a company database"},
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

// Switched to, its name would leave the settings unreadable at the next start.
TEST_F(RestoreDatabaseControllerTest, ABackupNamedWithACharacterTheSettingsCannotHoldIsRefused)
{
    const QString chosen = home.documents() + "/\u0001Acme.dat";
    makeCompanyFile(chosen);
    const QByteArray bytes = readFile(chosen);
    const QStringList before = QDir(home.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const OutsideWrites outside;

    restore(chosen);

    ASSERT_EQ(alerts.messages(), QStringList{"Invalid file name"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "The company file name holds the character U+0001, which a company file name cannot hold. Choose a "
              "name without control characters. Nothing was restored.");
    EXPECT_EQ(QDir(home.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(readFile(chosen), bytes);
    EXPECT_EQ(outside.changes(), QStringList());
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

namespace {

// A company file of the template whose one employee, salaried, earns `salary`
// a year and is paid weekly.
void makeSalariedCompany(const QString &folder, const QString &fileName, int salary)
{
    ASSERT_TRUE(createCompanyDatabase(folder, fileName).ok);
    const QString path = folder + QLatin1Char('/') + fileName;
    ASSERT_TRUE(upgradeCompanyDatabase(path).ok);
    openDatabase(path)->execute(QStringLiteral("INSERT INTO T103 (LName, FName, SSN, F102, F106, F114, F115, F116, "
                                               "F117, F118, F119, F124, F125, WHState) "
                                               "VALUES ('Baker', 'Ann', '111-11-1111', ?, 'Single', 1, 1, 1, 1, 1, "
                                               "1, 0, 1, 'TX')"),
                                {salary});
}

// The salary pay of the current company's first employee, as the paycheck window works it out.
QString salaryPayShown()
{
    AddPayCheck paycheck;
    auto *field = paycheck.findChild<QLineEdit *>(QStringLiteral("txtPaySalary"));
    return field ? field->text() : QString();
}

// The company file a calculation has read is deleted and its back-up restored
// under the same name: the next calculation reads the restored file, never the
// deleted one through a connection kept from before.
TEST(RestoreThenCalculateTest, TheNextCalculationReadsTheRestoredFile)
{
    CompanyHome home;
    RecordedAlerts alerts;
    ScriptedFileChooser chooser;
    Preferences prefs;
    makeSalariedCompany(home.folder(), QStringLiteral("Acme.dat"), 52000);
    makeSalariedCompany(home.documents(), QStringLiteral("Acme.dat"), 78000);
    ASSERT_TRUE(CompanySwitcher::switchTo(prefs, QStringLiteral("Acme.dat")).ok);
    EXPECT_EQ(salaryPayShown(), QStringLiteral("1000.0"));

    ASSERT_TRUE(CompanySwitcher::switchTo(prefs, QStringLiteral("Company.dat")).ok);
    DeleteAccountController deleting;
    deleting.show();
    auto *accounts = deleting.findChild<CompanyFileTable *>(QStringLiteral("accountsTable"));
    ASSERT_NE(accounts, nullptr);
    const QList<QTableWidgetItem *> acme = accounts->findItems(QStringLiteral("Acme"), Qt::MatchExactly);
    ASSERT_EQ(acme.size(), 1);
    accounts->selectRow(acme.front()->row());
    alerts.answer(deleteAnswer);
    clickOutlet<QPushButton>(deleting, QStringLiteral("deleteButton"));
    ASSERT_FALSE(QFile::exists(home.path(QStringLiteral("Acme.dat"))));

    RestoreDatabaseController restoring;
    restoring.show();
    chooser.answer(home.documents() + QStringLiteral("/Acme.dat"));
    alerts.answer(yesAnswer);
    clickOutlet<QPushButton>(restoring, QStringLiteral("findFileButton"));
    ASSERT_EQ(CompanyConnections::fileName(), QStringLiteral("Acme.dat"));

    EXPECT_EQ(salaryPayShown(), QStringLiteral("1500.0"));
}

} // namespace
