/*
 * Checks how a new company comes into being: the account name is judged, a file is made, its
 * company row and check lines are filled, and the settings and globals then point to it. The tests
 * hold this to one rule, that the company is made completely or the old one stays current with
 * nothing left behind. They first show a good creation, then failures at each stage, a settings
 * file that can't be written, and finally a process killed at each write in turn. Results are read
 * from the files on disk as well as from memory.
 */
#include "SetupFixture.h"

#include "company/DateBasis.h"
#include "company/NewCompany.h"
#include "platform/Bundle.h"
#include "store/CompanyConnections.h"
#include "store/FileWrite.h"
#include "store/Preferences.h"
#include "support/FaultFixtures.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

class NewCompanyTest : public SetupFixture
{
protected:
    // Complete, valid entries, so that a failure in a test comes from what the test injects. The
    // federal unemployment rate is left out, which the stored row must turn into 0.0.
    static NewCompany::Entries acmeTools()
    {
        NewCompany::Entries entries;
        entries.company.companyName = QStringLiteral("Acme Tools");
        entries.company.address1 = QStringLiteral("1 Main St");
        entries.company.city = QStringLiteral("Austin");
        entries.company.stateCode = QStringLiteral("TX");
        entries.company.zipCode = QStringLiteral("78701");
        entries.company.telephone = QStringLiteral("512-555-0100");
        entries.company.payFrequency = QStringLiteral("Biweekly");
        entries.dateBasis = DateBasis::payDate();
        entries.tax.ein = QStringLiteral("12-3456789");
        entries.tax.sutaRate = QStringLiteral("2.7");
        entries.tax.sutaWageLimit = QStringLiteral("9000");
        return entries;
    }

    // The company files of the folder.
    QStringList companyFiles() const { return QDir(folder()).entryList({QStringLiteral("*.dat")}, QDir::Files); }

    // The current company, as the globals and the settings file name it, stayed the one of the start.
    void expectOldCompanyCurrent(const QByteArray &settingsBefore) const
    {
        // Three places must agree: the globals, the settings file compared byte for byte, and the
        // folder, where no new or half-made company file may remain.
        EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
        EXPECT_EQ(readFile(Preferences::settingsFilePath()), settingsBefore);
        EXPECT_EQ(companyFiles(), QStringList{"Company.dat"});
    }
};

TEST_F(NewCompanyTest, AccountNamesOfLettersDigitsAndBlanksAreTakenTrimmed)
{
    // Gives the duplicate cases a file to collide with. The name with a leading blank collides
    // too, because names are trimmed before they are compared.
    addCompanyFile(QStringLiteral("Old Shop.dat"));
    struct Case {
        const char *typed;
        const char *message; // null: accepted
    };
    // The two refusals overlap: A&B still has letters and is told about special characters,
    // whereas &. has nothing left once they are taken out and counts as blank. A tab is a special
    // character, not a blank.
    const Case cases[] = {
        {"Acme Tools 2", nullptr},
        {"  Acme Tools  ", nullptr},
        {"A&B", "No special characters allowed in account name"},
        {"Acme Inc.", "No special characters allowed in account name"},
        {"Acme\tTools", "No special characters allowed in account name"},
        {"&.", "Account name cannot be blank"},
        {"   ", "Account name cannot be blank"},
        {"", "Account name cannot be blank"},
        {"Old Shop", "Account already exists"},
        {" Old Shop", "Account already exists"},
    };
    for (const Case &c : cases) {
        const auto problem = NewCompany::accountNameProblem(QLatin1String(c.typed), folder());
        // Accepted names end here, because the lines below read the problem's message.
        if (!c.message) {
            EXPECT_FALSE(problem) << c.typed;
            continue;
        }
        ASSERT_TRUE(problem) << c.typed;
        EXPECT_EQ(problem->message, QLatin1String(c.message)) << c.typed;
    }
    // The file name is made from the trimmed name, the same form the duplicate check uses.
    EXPECT_EQ(NewCompany::fileName(QStringLiteral("  Acme Tools  ")), "Acme Tools.dat");
}

TEST_F(NewCompanyTest, TheNewFileHoldsTheCompanyAndBecomesCurrent)
{
    Preferences prefs;
    ASSERT_TRUE(NewCompany::create(prefs, acmeTools()).ok);

    EXPECT_EQ(CompanyConnections::fileName(), "Acme Tools.dat");
    // Read through a new Preferences object, so the name must have reached the settings and not
    // just the object passed to create().
    EXPECT_EQ(Preferences().getValue("DefaultDatabase"), "Acme Tools.dat");
    const QString file = path(QStringLiteral("Acme Tools.dat"));
    const DataTable company = queryFile(file,
                                        QStringLiteral("SELECT CompanyName, State, S127, ExtraText3, EIN, S116, "
                                                       "S117, ExtraText2 FROM T101"));
    // The order follows the columns of the query. Rates and limits are stored as numbers, so 9000
    // comes back as 9000.0.
    const QStringList expected{"Acme Tools", "TX", "Biweekly", "DateSubmitted", "12-3456789", "2.7", "9000.0", "0.0"};
    for (int column = 0; column < int(expected.size()); ++column)
        EXPECT_EQ(company.cell(0, column).text(), expected[column]) << column;
    const DataTable checks = queryFile(file, QStringLiteral("SELECT Company1, Company2, Company3, Company4 FROM T100"));
    EXPECT_EQ(checks.cell(0, 0).text(), "Acme Tools");
    EXPECT_EQ(checks.cell(0, 1).text(), "1 Main St");
    EXPECT_EQ(checks.cell(0, 2).text(), "Austin, TX 78701");
    EXPECT_EQ(checks.cell(0, 3).text(), "512-555-0100");
}

TEST_F(NewCompanyTest, AFailureAnywhereLeavesNoFileAndTheOldCompanyCurrent)
{
    // Taken before the first attempt and reused for all cases, so a change left by one case would
    // also fail the next.
    const QByteArray settingsBefore = readFile(Preferences::settingsFilePath());
    struct Case {
        const char *label;
        std::function<void()> inject;
    };
    // The cases strike at different depths. In the second the company row has already been written
    // when the check lines fail, so a file with half its content exists at that moment and has to
    // be removed.
    const Case cases[] = {
        {"the company row", [this] { failNewCompanyFilesAt("T101", "CompanyName"); }},
        {"the check lines after the company row", [this] { failNewCompanyFilesAt("T100", "Company1"); }},
        {"the file itself", [] { Bundle::setResourcesDir(QStringLiteral("/nonexistent")); }},
    };
    for (const Case &c : cases) {
        c.inject();
        Preferences prefs;
        const CompanyFileResult result = NewCompany::create(prefs, acmeTools());
        EXPECT_FALSE(result.ok) << c.label;
        EXPECT_FALSE(result.error.isEmpty()) << c.label;
        expectOldCompanyCurrent(settingsBefore);
        // The object in memory must fall back as well, or a later save of it would write the new
        // name to the settings.
        EXPECT_EQ(prefs.getValue("DefaultDatabase"), "Company.dat") << c.label;
        // The folder is set through a static function and would outlast this test, so it is put
        // back after each case.
        Bundle::setResourcesDir(testResourcesDir());
    }
}

TEST_F(NewCompanyTest, ASettingsFileThatCannotBeWrittenLeavesNoFile)
{
    Preferences prefs;
    const QString settings = Preferences::settingsFilePath();
    // A folder in place of the settings file can't be overwritten by a file, so the write fails
    // even for a user whom file permissions would not stop. The Preferences object is made before
    // this, while the file can still be read.
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));

    const CompanyFileResult result = NewCompany::create(prefs, acmeTools());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("settings file"));
    // The new name was refused by the disk, so neither the object nor the globals may keep it, and
    // the company file made before this step is taken away again.
    EXPECT_EQ(prefs.getValue("DefaultDatabase"), "Company.dat");
    EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
    EXPECT_EQ(companyFiles(), QStringList{"Company.dat"});
}

// Killed at any write point (a crash, a kill -9), the new company's file is
// there whole or not at all, never with its company rows missing, and what the
// write left behind is of the names the next start removes.
TEST_F(NewCompanyTest, KilledAtAnyWriteTheNewCompanyIsWholeOrAbsent)
{
    const QString settingsFile = Preferences::settingsFilePath();
    const QByteArray settings = readFile(settingsFile);
    const QStringList companyFolderBefore = folderEntries(folder());
    const QStringList settingsFolderBefore = folderEntries(Preferences::settingsFolder());
    const QString made = path(QStringLiteral("Acme Tools.dat"));
    // Checks more than presence: SQLite's integrity check answers with the single word ok for a
    // sound file, and the company row and check lines must both be filled.
    const auto expectWhole = [&made] {
        EXPECT_EQ(queryFile(made, QStringLiteral("PRAGMA integrity_check")).cell(0, 0).text(), "ok");
        const DataTable company = queryFile(made, QStringLiteral("SELECT CompanyName, Address1, City FROM T101"));
        EXPECT_EQ(company.cell(0, 0).text(), "Acme Tools");
        EXPECT_EQ(company.cell(0, 1).text(), "1 Main St");
        EXPECT_EQ(company.cell(0, 2).text(), "Austin");
        const DataTable checks = queryFile(made, QStringLiteral("SELECT Company1, Company3 FROM T100"));
        EXPECT_EQ(checks.cell(0, 0).text(), "Acme Tools");
        EXPECT_EQ(checks.cell(0, 1).text(), "Austin, TX 78701");
    };
    const QStringList save{QStringLiteral("new-company"), QStringLiteral("Acme Tools")};
    // Point 0 kills nothing. This run proves that the save works undisturbed and counts its write
    // points, which sets the range of the loop.
    const KilledSave whole = saveKilledAt(0, save);
    ASSERT_FALSE(whole.killed) << whole.output.constData();
    // With a single write point the loop could not stop the save between two writes.
    ASSERT_GT(whole.writePoints, 1);
    expectWhole();

    for (long point = 1; point <= whole.writePoints; ++point) {
        SCOPED_TRACE(point);
        // Each round starts from the same state: no Acme Tools file and the original settings,
        // whatever the previous kill left.
        QFile::remove(made);
        writeFile(settingsFile, settings);
        ASSERT_TRUE(saveKilledAt(point, save).killed);

        // Does the clean-up of the next start. After it the folders must match their earlier
        // listings, so a leftover under a name it doesn't recognise fails the test.
        FileWrite::removeLeftovers(folder());
        FileWrite::removeLeftovers(Preferences::settingsFolder());
        EXPECT_EQ(folderEntries(Preferences::settingsFolder()), settingsFolderBefore);
        const Preferences after;
        EXPECT_TRUE(after.repairs().empty());
        // Absent means as if never tried: the old company is named, the folder is unchanged and
        // the account name is free again. It also fixes the order of the writes, as the settings
        // may not name the new file before it exists.
        if (!QFile::exists(made)) {
            EXPECT_EQ(after.getValue("DefaultDatabase"), "Company.dat");
            EXPECT_EQ(folderEntries(folder()), companyFolderBefore);
            EXPECT_FALSE(NewCompany::accountNameProblem(QStringLiteral("Acme Tools"), folder()));
            continue;
        }
        expectWhole();
        // The listing is expected to grow by exactly this one name, sorted to match the order of
        // folderEntries().
        QStringList withTheNewFile = companyFolderBefore;
        withTheNewFile.append(QStringLiteral("Acme Tools.dat"));
        withTheNewFile.sort();
        EXPECT_EQ(folderEntries(folder()), withTheNewFile);
        // Either name is right here, since the kill can fall after the file is in place but before
        // the settings are changed.
        const QString current = after.getValue("DefaultDatabase");
        EXPECT_TRUE(current == "Company.dat" || current == "Acme Tools.dat") << current.toStdString();
    }
}

} // namespace
