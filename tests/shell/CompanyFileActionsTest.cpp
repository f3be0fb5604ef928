#include "shell/CompanyFileActions.h"

#include "ShellFixtures.h"
#include "platform/Clock.h"
#include "store/CompanyConnections.h"
#include "support/FaultFixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class CompanyFileActionsTest : public ::testing::Test
{
protected:
    CompanyHome home;
    RecordedAlerts alerts;
    ScriptedFileChooser chooser;

    void SetUp() override { Clock::set(QDateTime(QDate(2026, 12, 20), QTime(9, 30))); }
    void TearDown() override { Clock::reset(); }
};

TEST_F(CompanyFileActionsTest, BackupProposesTheDatedNameInDocumentsAndCopiesTheBytes)
{
    CapturedConsole console;
    const QString target = home.documents() + "/CompanyBK12-20-2026.dat";
    chooser.answer(target);

    const auto result = CompanyFileActions::copyCompanyFile(CompanyFileActions::CopyVariant::Backup);

    EXPECT_EQ(result, CompanyFileActions::CopyResult::Copied);
    ASSERT_EQ(chooser.savePanels().size(), 1u);
    const FilePanelOptions &panel = chooser.savePanels().front();
    EXPECT_EQ(panel.proposedName, "CompanyBK12-20-2026");
    EXPECT_EQ(panel.directory, home.documents());
    EXPECT_EQ(panel.fileTypes, QStringList{"dat"});
    EXPECT_EQ(readFile(target), readFile(home.path("Company.dat")));
    ASSERT_EQ(alerts.messages(), QStringList{"Backup Saved"});
    EXPECT_EQ(alerts.alerts().front().informativeText, "Your backup file was successfully saved.");
    EXPECT_TRUE(console.lines.contains("Pathname Test = " + target));
}

TEST_F(CompanyFileActionsTest, DuplicateOverAnExistingFileFailsAndSaysSo)
{
    const QString target = home.documents() + "/Other.dat";
    writeFile(target, "another company");
    chooser.answer(target);

    const auto result = CompanyFileActions::copyCompanyFile(CompanyFileActions::CopyVariant::Duplicate);

    EXPECT_EQ(result, CompanyFileActions::CopyResult::Failed);
    EXPECT_TRUE(chooser.savePanels().front().proposedName.isEmpty());
    EXPECT_EQ(alerts.messages(), QStringList{"Backup Failed"});
    EXPECT_EQ(readFile(target), "another company");
}

TEST_F(CompanyFileActionsTest, ExportTellsWhetherAFileWasWritten)
{
    const QString target = home.documents() + "/Employee12-20-2026.csv";
    chooser.answer(target);
    CompanyFileActions::exportEmployeeList();
    EXPECT_FALSE(QFile::exists(target));

    makeCompanyFile(home.path("Staffed.dat"), {{"Ann", "Lee", "", "1", "", "", "", "", "KY", ""}});
    CompanyConnections::select({CompanyConnections::folder(), "Staffed.dat"});
    chooser.answer(target);
    CompanyFileActions::exportEmployeeList();

    ASSERT_EQ(alerts.alerts().size(), 2u);
    EXPECT_EQ(alerts.alerts().at(0).informativeText, "There is no employee to export. No file was written.");
    EXPECT_EQ(alerts.alerts().at(1).informativeText, "Your exported file was successfully saved.");
    EXPECT_EQ(chooser.savePanels().front().proposedName, "Employee12-20-2026");
    EXPECT_EQ(chooser.savePanels().front().fileTypes, QStringList{"csv"});
    EXPECT_TRUE(QFile::exists(target));
}

// A CSV field cannot hold a NUL byte: spreadsheet programs stop reading at it.
TEST_F(CompanyFileActionsTest, ControlCharactersOfAStoredNameAreLeftOutOfTheExport)
{
    const QString nul(QChar(0));
    makeCompanyFile(home.path("Staffed.dat"),
                    {{"An" + nul + "n", "Lee\u0001", "", "1", "12 Main St\t2", "", "", "", "KY", ""}});
    CompanyConnections::select({CompanyConnections::folder(), "Staffed.dat"});
    const std::map<QString, QByteArray> companies = companyFileBytes(home.folder());
    const QString target = home.documents() + "/Employee12-20-2026.csv";
    chooser.answer(target);
    const OutsideWrites outside;

    CompanyFileActions::exportEmployeeList();

    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Your exported file was successfully saved.");
    EXPECT_EQ(readFile(target),
              "First Name,Last Name,Middle Initial,SSN,Address1,Address2,City,ZipCode,State,Phone\r\n"
              "Ann,Lee,,1,12 Main St\t2,,,,KY,\r\n");
    EXPECT_EQ(companyFileBytes(home.folder()), companies);
    EXPECT_EQ(outside.changes(), QStringList{target}); // only where the user pointed
}

} // namespace
