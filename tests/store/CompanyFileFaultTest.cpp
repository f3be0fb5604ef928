/*
 * Runs one failing SQL statement against a file in each of several damaged states and checks which
 * cause and advice CompanyFileFault draws from the error. Each round of the table builds a fresh
 * file, keeps its bytes, sets up a lock or a read-only path if the expected cause calls for one,
 * and catches the error through failureOf. The cause and advice are then asked for, and the bytes
 * compared.
 */
#include "store/CompanyFileFault.h"

#include "store/CompanyDatabase.h"
#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Cause = CompanyFileFault::Cause;

// A company file in a folder of its own, damaged by each case as the user's may be.
class CompanyFileFaultTest : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("Company.dat")); }

    // The error of the statement on the file, or none when it ran.
    std::optional<SQLiteError> failureOf(const QString &statement) const
    {
        try {
            // The connection is a temporary that lasts for this one statement, so none stays open
            // between rounds. An error thrown while opening is caught just like one from the
            // statement.
            SQLiteDatabase::open(path())->execute(statement);
        } catch (const SQLiteError &error) {
            return error;
        }
        return std::nullopt;
    }

    QTemporaryDir folder;
};

TEST_F(CompanyFileFaultTest, ALockAReadOnlyFileOrFolderAndAForeignFileAreToldApart)
{
    struct Case {
        const char *what;
        std::function<void(const QString &path)> make; // the file as the case finds it
        const char *statement;
        Cause cause;
        const char *advice; // part of the advice; empty for none
    };
    const auto company = [](const QString &path) {
        // A failed ASSERT leaves only this lambda, so the loop would still go on with that case.
        ASSERT_TRUE(createCompanyDatabase(QFileInfo(path).path(), QFileInfo(path).fileName()).ok);
    };
    // SQLite takes a zero-length file for an empty database, so that case fails on the absent
    // T103, as the notes database does. The letter, 1000 bytes of text, fails as no database at
    // all.
    const Case cases[] = {
        {"held by another program", company, "BEGIN IMMEDIATE", Cause::Locked, "Another program is using"},
        {"a read-only file", company, "UPDATE T100 SET BankName = 'x'", Cause::ReadOnlyFile,
         "Company.dat is read-only"},
        {"a read-only folder", company, "UPDATE T100 SET BankName = 'x'", Cause::ReadOnlyFolder, "folder"},
        {"an empty file", [](const QString &path) { writeFile(path, {}); }, "DELETE FROM T103", Cause::NotCompanyFile,
         "is not a company file"},
        {"a letter", [](const QString &path) { writeFile(path, QByteArray("Dear Sir,\n").repeated(100)); },
         "DELETE FROM T103", Cause::NotCompanyFile, "is not a company file"},
        {"a database of something else",
         [](const QString &path) {
             SQLiteDatabase::open(path)->execute(QStringLiteral("CREATE TABLE notes (t TEXT)"));
         },
         "DELETE FROM T103", Cause::NotCompanyFile, "is not a company file"},
        {"a refused value", company, "INSERT INTO T100 (Id) SELECT Id FROM T100", Cause::Other, ""},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        QFile::remove(path());
        test.make(path());
        const QByteArray before = readFile(path());
        std::optional<SQLiteError> error;
        {
            // The block ends the lives of holder and readOnly before the cause is asked for and
            // the next round removes the file.
            const ShortBusyTimeout shortWait;
            const FilePermissionsBind permissionsBind;
            std::unique_ptr<SQLiteDatabase> holder;
            std::optional<ReadOnlyPath> readOnly;
            if (test.cause == Cause::Locked) {
                holder = SQLiteDatabase::open(path());
                // An open exclusive transaction keeps the second connection's BEGIN IMMEDIATE from
                // getting the write lock.
                holder->execute(QStringLiteral("BEGIN EXCLUSIVE"));
            } else if (test.cause == Cause::ReadOnlyFile) {
                readOnly.emplace(path());
            } else if (test.cause == Cause::ReadOnlyFolder) {
                readOnly.emplace(folder.path());
            }
            error = failureOf(QLatin1String(test.statement));
        }
        // Stops the test if the statement ran, since the lines below dereference the error.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(CompanyFileFault::causeOf(*error, path()), test.cause) << error->describe().toStdString();
        const QString advice = CompanyFileFault::advice(*error, path());
        if (*test.advice == '\0')
            EXPECT_TRUE(advice.isEmpty()) << advice.toStdString();
        else
            EXPECT_TRUE(advice.contains(QLatin1String(test.advice))) << advice.toStdString();
        EXPECT_FALSE(advice.contains(QLatin1String("Another program")) && test.cause != Cause::Locked);
        EXPECT_EQ(readFile(path()), before);
    }
}

} // namespace
