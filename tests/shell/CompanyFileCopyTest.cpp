#include "shell/CompanyFileCopy.h"

#include "ShellFixtures.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct BackupNameCase {
    const char *companyFile;
    QDate day;
    const char *expected;
};

TEST(CompanyFileCopyTest, BackupNameDropsTheExtensionAndAddsTheDay)
{
    const BackupNameCase cases[] = {
        {"Company.dat", QDate(2026, 12, 20), "CompanyBK12-20-2026"},
        {"Acme Tools.dat", QDate(2023, 3, 5), "Acme ToolsBK03-05-2023"},
        {".dat", QDate(2023, 1, 1), "BK01-01-2023"},
        {"ab", QDate(2023, 1, 1), "BK01-01-2023"},
    };
    for (const BackupNameCase &c : cases)
        EXPECT_EQ(CompanyFileCopy::backupName(QString::fromUtf8(c.companyFile), c.day), QString::fromUtf8(c.expected))
            << c.companyFile;
}

TEST(CompanyFileCopyTest, CopyHoldsTheSameBytes)
{
    QTemporaryDir dir;
    const QByteArray bytes("SQLite format 3\0 and some pages", 31);
    writeFile(dir.filePath("Company.dat"), bytes);

    const FileOutcome outcome = CompanyFileCopy::copy(dir.filePath("Company.dat"), dir.filePath("CompanyBK.dat"));

    EXPECT_TRUE(outcome.ok) << outcome.problem.toStdString();
    EXPECT_EQ(readFile(dir.filePath("CompanyBK.dat")), bytes);
}

TEST(CompanyFileCopyTest, CopyNeverReplacesAnExistingFile)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Company.dat"), "new company");
    writeFile(dir.filePath("Old.dat"), "an older back-up");

    const FileOutcome outcome = CompanyFileCopy::copy(dir.filePath("Company.dat"), dir.filePath("Old.dat"));

    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.problem.contains("already exists"));
    EXPECT_EQ(readFile(dir.filePath("Old.dat")), "an older back-up");
}

TEST(CompanyFileCopyTest, MissingSourceOrUnwritableFolderIsAFailureWithAReason)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Company.dat"), "company");

    const FileOutcome missing = CompanyFileCopy::copy(dir.filePath("Gone.dat"), dir.filePath("Copy.dat"));
    const FileOutcome noFolder = CompanyFileCopy::copy(dir.filePath("Company.dat"), dir.filePath("none/Copy.dat"));

    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.problem.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("Copy.dat")));
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.problem.isEmpty());
}

} // namespace
