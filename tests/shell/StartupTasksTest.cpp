#include "shell/StartupTasks.h"

#include "platform/Bundle.h"
#include "store/CompanyConnections.h"
#include "store/CompanyDatabase.h"
#include "store/Globals.h"
#include "store/Preferences.h"
#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A fresh home with the settings file made, and the globals as at program start.
class StartupTasksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CompanyConnections::select({});
        reportDateColumn = QStringLiteral("DateEndPeriod");
    }

    QString companyFolder() const { return prefs->getValue("DatabaseDir"); }
    QString companyFile() const { return companyFolder() + "/" + prefs->getValue("DefaultDatabase"); }

    static DataTable read(const QString &path, const QString &sql) { return SQLiteDatabase::open(path)->query(sql); }

    TemporaryHome home;
    CapturedConsole console;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>();
};

TEST_F(StartupTasksTest, FirstStartMakesTheCompanyWithImagesAndOneSampleEmployee)
{
    ASSERT_TRUE(QFile::exists(Preferences::settingsFilePath()));
    StartupTasks::prepareCompanyDatabase(*prefs);

    EXPECT_TRUE(companyFile().endsWith("/Databases/Company.dat"));
    ASSERT_TRUE(QFile::exists(companyFile()));
    for (const char *image : {"signature", "logo"}) {
        QFile copy(companyFolder() + "/" + image);
        QFile original(Bundle::resourcePath(QString::fromLatin1(image) + ".png"));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << image;
        ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << image;
        EXPECT_EQ(copy.readAll(), original.readAll()) << image;
    }
    EXPECT_EQ(read(companyFile(), "SELECT * FROM DBVersion").cell(0, 1).text(), "9.0");

    const DataTable employees = read(
        companyFile(),
        "SELECT SSN, State, WHState, F102, F106, F110, F114, F115, F116, F117, F118, F119, F124, F125 FROM T103");
    ASSERT_EQ(employees.rowCount(), 1);
    const QStringList expected{StartupTasks::sampleEmployeeSSN(),
                               "KY",
                               "KY",
                               "50000",
                               "Single",
                               "Zero Exemptions",
                               "1",
                               "1",
                               "1",
                               "1",
                               "1",
                               "1",
                               "0",
                               "1"};
    QStringList actual;
    for (int column = 0; column < employees.columns; ++column)
        actual.append(employees.cell(0, column).text());
    // The salary may come back as a real ("50000.0"); only its value matters.
    actual[3] = QString::number(actual[3].toDouble());
    EXPECT_EQ(actual, expected);
}

TEST_F(StartupTasksTest, SecondStartCopiesAndInsertsNothingAgainButStillUpgrades)
{
    StartupTasks::prepareCompanyDatabase(*prefs);
    QFile::remove(companyFolder() + "/logo");
    SQLiteDatabase::open(companyFile())->execute("UPDATE DBVersion SET version = 8.0");
    SQLiteDatabase::open(companyFile())->execute("ALTER TABLE T103 RENAME COLUMN allowance3 TO allowanceOld");

    StartupTasks::prepareCompanyDatabase(*prefs);

    EXPECT_FALSE(QFile::exists(companyFolder() + "/logo"));
    EXPECT_EQ(read(companyFile(), "SELECT COUNT(*) FROM T103").cell(0, 0).text(), "1");
    EXPECT_EQ(read(companyFile(), "SELECT * FROM DBVersion").cell(0, 1).text(), "9.0");
    EXPECT_EQ(read(companyFile(), "SELECT COUNT(*) FROM pragma_table_info('T103') WHERE name = 'allowance3'")
                  .cell(0, 0)
                  .text(),
              "1");
}

// What a write stopped midway left (the program killed while it made a new
// company or saved the settings) is removed at the next start.
TEST_F(StartupTasksTest, StartRemovesWhatInterruptedWritesLeft)
{
    StartupTasks::prepareCompanyDatabase(*prefs);
    const QStringList companyFolderBefore = folderEntries(companyFolder());
    const QStringList settingsFolderBefore = folderEntries(Preferences::settingsFolder());
    for (const char *name : {"/.new-company.AbCdEf", "/.new-company.AbCdEf-journal", "/.brindleway-write.GhIjKl"})
        writeFile(companyFolder() + name, "part");
    writeFile(Preferences::settingsFolder() + "/.brindleway-write.MnOpQr", "<settings>");

    StartupTasks::prepareCompanyDatabase(*prefs);

    EXPECT_EQ(folderEntries(companyFolder()), companyFolderBefore);
    EXPECT_EQ(folderEntries(Preferences::settingsFolder()), settingsFolderBefore);
}

TEST_F(StartupTasksTest, GlobalsTakeTheSettingsTheVersionAndTheCompanysDateBasis)
{
    StartupTasks::prepareCompanyDatabase(*prefs);
    SQLiteDatabase::open(companyFile())->execute("UPDATE T101 SET ExtraText3 = 'DateSubmitted'");
    appVersion.clear();

    StartupTasks::loadGlobals(*prefs);

    EXPECT_EQ(CompanyConnections::folder(), companyFolder());
    EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
    EXPECT_EQ(appVersion, Bundle::version());
    EXPECT_EQ(reportDateColumn, "DateSubmitted");
}

TEST_F(StartupTasksTest, ReportDateColumnKeepsItsValueUnlessTheCompanyNamesAnAllowedColumn)
{
    StartupTasks::prepareCompanyDatabase(*prefs);
    const std::pair<const char *, const char *> cases[] = {
        {"UPDATE T101 SET ExtraText3 = ''", "DateSubmitted"},
        {"UPDATE T101 SET ExtraText3 = NULL", "DateSubmitted"},
        {"UPDATE T101 SET ExtraText3 = 'DateEndPeriod; DROP TABLE T105'", "DateSubmitted"},
        {"UPDATE T101 SET ExtraText3 = 'dateendperiod'", "DateSubmitted"},
        {"UPDATE T101 SET ExtraText3 = 'DateEndPeriod'", "DateEndPeriod"},
        {"DELETE FROM T101", "DateSubmitted"},
    };
    for (const auto &[change, expected] : cases) {
        reportDateColumn = QStringLiteral("DateSubmitted");
        SQLiteDatabase::open(companyFile())->execute(QString::fromLatin1(change));
        StartupTasks::loadGlobals(*prefs);
        EXPECT_EQ(reportDateColumn, expected) << change;
    }
}

TEST_F(StartupTasksTest, SwitchToAMissingFileKeepsTheGlobals)
{
    StartupTasks::prepareCompanyDatabase(*prefs);
    StartupTasks::loadGlobals(*prefs);
    Preferences().setValue(2, "DefaultDatabase", "Missing.dat");

    EXPECT_FALSE(StartupTasks::switchAccount(*prefs));
    EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
    EXPECT_EQ(StartupTasks::windowTitle(*prefs), "Brindleway | Selected Account: Missing");
}

TEST_F(StartupTasksTest, SwitchToAnotherCompanyUpgradesItAndTakesItsSettings)
{
    StartupTasks::prepareCompanyDatabase(*prefs);
    StartupTasks::loadGlobals(*prefs);
    ASSERT_TRUE(createCompanyDatabase(companyFolder(), "Acme.dat").ok);
    const QString acme = companyFolder() + "/Acme.dat";
    SQLiteDatabase::open(acme)->execute("UPDATE T101 SET ExtraText3 = 'DateSubmitted'");
    Preferences().setValue(2, "DefaultDatabase", "Acme.dat");

    EXPECT_TRUE(StartupTasks::switchAccount(*prefs));
    EXPECT_EQ(CompanyConnections::fileName(), "Acme.dat");
    EXPECT_EQ(CompanyConnections::path(), acme);
    EXPECT_EQ(reportDateColumn, "DateSubmitted");
    EXPECT_EQ(read(acme, "SELECT * FROM DBVersion").cell(0, 1).text(), "9.0");
}

TEST(StartupTasksTitleTest, TaxYearDiffersInEitherDirection)
{
    EXPECT_FALSE(StartupTasks::taxYearDiffers(QDate(2023, 1, 1)));
    EXPECT_FALSE(StartupTasks::taxYearDiffers(QDate(2023, 12, 31)));
    EXPECT_TRUE(StartupTasks::taxYearDiffers(QDate(2022, 12, 31)));
    EXPECT_TRUE(StartupTasks::taxYearDiffers(QDate(2024, 1, 1)));
}

} // namespace
