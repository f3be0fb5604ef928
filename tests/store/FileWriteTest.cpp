#include "store/FileWrite.h"

#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QByteArray oldBytes = "the file as it was";
const QByteArray newBytes = "the file as it is now";

// On a full disk, buffered bytes seem written until the flush fails. Each kind
// of write keeps what was there, leaves nothing of its own behind and says why.
TEST(FileWriteTest, AFullDiskKeepsTheOldFileLeavesNoPartAndSaysWhy)
{
    struct Case {
        const char *what;
        bool targetExists;
        std::function<QString(const QString &target, const QString &source)> write;
    };
    const Case cases[] = {
        {"a file replaced", true,
         [](const QString &target, const QString &) {
             return FileWrite::save(target, FileWrite::Target::Replace, newBytes);
         }},
        {"a new file", false,
         [](const QString &target, const QString &) {
             return FileWrite::save(target, FileWrite::Target::New, newBytes);
         }},
        {"a copy", false, [](const QString &target, const QString &source) { return FileWrite::copy(source, target); }},
        {"a staged write", true,
         [](const QString &target, const QString &) {
             FileWrite staged(target, FileWrite::Target::Replace, newBytes);
             return staged.commit();
         }},
    };
    QTemporaryDir scratch;
    const QString source = scratch.filePath("source");
    writeFile(source, newBytes);
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const QString folder = scratch.filePath(QLatin1String(test.what));
        const SmallDisk disk(folder);
        if (!disk.skipReason().isEmpty())
            GTEST_SKIP() << disk.skipReason().toStdString();
        const QString target = folder + "/target";
        if (test.targetExists)
            writeFile(target, oldBytes);
        disk.fill();
        const QStringList before = folderEntries(folder);

        EXPECT_EQ(test.write(target, source), "No space left on device");
        EXPECT_EQ(folderEntries(folder), before);
        if (test.targetExists) {
            EXPECT_EQ(readFile(target), oldBytes);
        }
    }
}

TEST(FileWriteTest, ANewFileNeverReplacesOneThatAppearedMeanwhile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("Acme.dat");
    {
        FileWrite write(target, FileWrite::Target::New, newBytes);
        ASSERT_EQ(write.problem(), QString());
        writeFile(target, oldBytes);
        EXPECT_EQ(write.commit(), "a file of that name already exists");
    }
    EXPECT_EQ(readFile(target), oldBytes);
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"Acme.dat"});
}

TEST(FileWriteTest, AReplacedFileKeepsItsPermissionsAndANewOneIsReadableByAll)
{
    QTemporaryDir folder;
    const QString kept = folder.filePath("private.csv");
    writeFile(kept, oldBytes);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(kept, ownerOnly));
    const QString made = folder.filePath("new.csv");

    EXPECT_EQ(FileWrite::save(kept, FileWrite::Target::Replace, newBytes), QString());
    EXPECT_EQ(FileWrite::save(made, FileWrite::Target::Replace, newBytes), QString());

    EXPECT_EQ(readFile(kept), newBytes);
    EXPECT_EQ(QFile::permissions(kept) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
    EXPECT_TRUE(QFile::permissions(made).testFlag(QFileDevice::ReadOther));
    EXPECT_FALSE(QFile::permissions(made).testFlag(QFileDevice::WriteOther));
}

TEST(FileWriteTest, ACopyOfWhatCannotBeReadWritesNothing)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("copy");
    for (const QString &source : {folder.filePath("missing"), folder.path()}) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_FALSE(FileWrite::copy(source, target).isEmpty());
        EXPECT_EQ(folderEntries(folder.path()), QStringList());
    }
}

// Only names of the program's own temporary files, and SQLite's journals of
// them, are removed; anything else of the user's stays.
TEST(FileWriteTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse)
{
    QTemporaryDir folder;
    const QStringList leftovers{".brindleway-write.AbCdEf", ".brindleway-write.AbCdEf-journal", ".new-company.xYzUvW",
                                ".new-company.xYzUvW-journal"};
    const QStringList kept{".brindleway-write.txt", ".new-company.AbCdEf.dat", "Acme.dat", "Acme.dat-journal", "logo",
                           "new-company.AbCdEf"};
    for (const QString &name : leftovers + kept)
        writeFile(folder.filePath(name), "x");
    CapturedConsole console;

    FileWrite::removeLeftovers(folder.path());

    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(folderEntries(folder.path()), expected);
    EXPECT_EQ(console.lines.size(), leftovers.size());
}

} // namespace
