#include "shell/EmployeeListExport.h"

#include "ShellFixtures.h"
#include "store/CompanyConnections.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray header = "First Name,Last Name,Middle Initial,SSN,Address1,Address2,City,ZipCode,State,Phone\r\n";

// The list of the company file at `path`, made the current company for the write.
EmployeeListExport::Outcome writeListOf(const QString &path, const QString &target)
{
    CompanyConnections::select({QFileInfo(path).path(), QFileInfo(path).fileName()});
    const EmployeeListExport::Outcome outcome = EmployeeListExport::writeEmployeeList(target);
    CompanyConnections::reset();
    CompanyConnections::select({});
    return outcome;
}

TEST(EmployeeListExportTest, ProposedNameCarriesTheDay)
{
    EXPECT_EQ(EmployeeListExport::proposedFileName(QDate(2026, 12, 20)), "Employee12-20-2026");
}

TEST(EmployeeListExportTest, FieldsAreWrittenAsStoredAndQuotedOnlyWhenTheyMustBe)
{
    DataTable employees;
    employees.addRow({"Ann", "Lee", "", "123456789", "12 Main St", Cell(), "Louisville", "40202", "KY", "5025550100"});
    employees.addRow({"Bo", "O\"Hara", "J", Cell(qint64(987654321)), "1 Elm, Apt 2", "Line\nTwo", "Paris", "40361",
                      "KY", Cell(50000.0)});

    EXPECT_EQ(EmployeeListExport::csvText(employees),
              header
                  + "Ann,Lee,,123456789,12 Main St,,Louisville,40202,KY,5025550100\r\n"
                    "Bo,\"O\"\"Hara\",J,987654321,\"1 Elm, Apt 2\",\"Line\nTwo\",Paris,40361,KY,50000.0\r\n");
}

TEST(EmployeeListExportTest, ANameASpreadsheetWouldRunAsAFormulaIsWrittenAsText)
{
    DataTable employees;
    employees.addRow({"=HYPERLINK(\"http://x.example\")", "+1+1", "-2+3", "123456789", "@SUM(A1:A2)", "-5", "Paris",
                      "40361", "KY", Cell(-5.0)});

    EXPECT_EQ(EmployeeListExport::csvText(employees),
              header
                  + "\"'=HYPERLINK(\"\"http://x.example\"\")\",'+1+1,'-2+3,123456789,'@SUM(A1:A2),-5,Paris,40361,KY,"
                    "-5.0\r\n");
}

TEST(EmployeeListExportTest, OneEmployeeGivesTwoLinesEndingInCrLf)
{
    TemporaryHome home;
    const QString company = home.documents() + "/Company.dat";
    makeCompanyFile(company,
                    {{"Ann", "Lee", "Q", "123456789", "12 Main St", "", "Louisville", "40202", "KY", "5025550100"}});
    const QString target = home.documents() + "/Employee.csv";

    const EmployeeListExport::Outcome outcome = writeListOf(company, target);

    EXPECT_EQ(outcome.result, EmployeeListExport::Result::Written);
    EXPECT_EQ(readFile(target), header + "Ann,Lee,Q,123456789,12 Main St,,Louisville,40202,KY,5025550100\r\n");
}

TEST(EmployeeListExportTest, NoEmployeeOrNoCompanyDatabaseWritesNoFile)
{
    TemporaryHome home;
    const QString empty = home.documents() + "/Empty.dat";
    makeCompanyFile(empty);
    const QString notDatabase = home.documents() + "/Notes.dat";
    writeFile(notDatabase, "shopping list");
    const QString target = home.documents() + "/Employee.csv";

    EXPECT_EQ(writeListOf(empty, target).result, EmployeeListExport::Result::NothingToExport);
    EXPECT_EQ(writeListOf(notDatabase, target).result, EmployeeListExport::Result::CannotOpenDatabase);
    EXPECT_EQ(writeListOf(home.documents() + "/Gone.dat", target).result,
              EmployeeListExport::Result::CannotOpenDatabase);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(EmployeeListExportTest, WriteThatCannotBeMadeIsReported)
{
    TemporaryHome home;
    const QString company = home.documents() + "/Company.dat";
    makeCompanyFile(company, {{"Ann", "Lee", "", "1", "", "", "", "", "KY", ""}});

    const EmployeeListExport::Outcome outcome = writeListOf(company, home.documents() + "/no such folder/Employee.csv");

    EXPECT_EQ(outcome.result, EmployeeListExport::Result::WriteFailed);
    EXPECT_FALSE(outcome.problem.isEmpty());
}

// The export's bytes meet the full disk only at the flush: an older export
// stays as it was, not emptied, and the failure is said.
TEST(EmployeeListExportTest, AFullDiskKeepsTheOlderFileAndSaysWhy)
{
    TemporaryHome home;
    const QString company = home.documents() + "/Company.dat";
    makeCompanyFile(company, {{"Ann", "Lee", "", "1", "", "", "", "", "KY", ""}});
    const QString exports = home.documents() + "/Exports";
    const SmallDisk disk(exports);
    if (!disk.skipReason().isEmpty())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QString target = exports + "/Employee.csv";
    ASSERT_EQ(writeListOf(company, target).result, EmployeeListExport::Result::Written);
    const QByteArray older = readFile(target);
    const QString other = home.documents() + "/Other.dat";
    makeCompanyFile(other, {{"Bo", "Ray", "", "2", "", "", "", "", "KY", ""}});
    disk.fill();

    const EmployeeListExport::Outcome outcome = writeListOf(other, target);

    EXPECT_EQ(outcome.result, EmployeeListExport::Result::WriteFailed);
    EXPECT_EQ(outcome.problem, "No space left on device");
    EXPECT_EQ(readFile(target), older);
    EXPECT_EQ(folderEntries(exports), (QStringList{".filler", "Employee.csv"}));
}

} // namespace
