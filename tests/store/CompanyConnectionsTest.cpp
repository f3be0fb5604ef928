#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Company files of one table naming the company, in a folder made current.
class CompanyConnectionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CompanyConnections::reset();
        CompanyConnections::select({folder.path(), QStringLiteral("Acme.dat")});
        makeCompany(QStringLiteral("Acme.dat"), QStringLiteral("Acme"));
    }
    void TearDown() override
    {
        CompanyConnections::reset();
        CompanyConnections::select({});
    }

    void makeCompany(const QString &fileName, const QString &name) const
    {
        const auto db = SQLiteDatabase::open(folder.filePath(fileName));
        db->execute(QStringLiteral("CREATE TABLE Company (Name TEXT)"));
        db->execute(QStringLiteral("INSERT INTO Company VALUES (?)"), {name});
    }

    static QString companyName()
    {
        return CompanyConnections::current()->query(QStringLiteral("SELECT Name FROM Company")).cell(0, 0).text();
    }

    QTemporaryDir folder;
};

TEST_F(CompanyConnectionsTest, OneConnectionServesWhileTheCompanyIsCurrent)
{
    const auto first = CompanyConnections::current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CompanyConnections::current(), first);

    CompanyConnections::reset();
    const auto afterReset = CompanyConnections::current();
    EXPECT_NE(afterReset, first);
    // The holder of the old connection still reads through it.
    EXPECT_EQ(first->query(QStringLiteral("SELECT Name FROM Company")).cell(0, 0).text(), QStringLiteral("Acme"));
}

TEST_F(CompanyConnectionsTest, AnotherCurrentCompanyIsReadThroughItsOwnConnection)
{
    makeCompany(QStringLiteral("Beta.dat"), QStringLiteral("Beta"));
    EXPECT_EQ(companyName(), QStringLiteral("Acme"));
    CompanyConnections::select({folder.path(), QStringLiteral("Beta.dat")});
    EXPECT_EQ(CompanyConnections::folder(), folder.path());
    EXPECT_EQ(CompanyConnections::fileName(), QStringLiteral("Beta.dat"));
    EXPECT_EQ(CompanyConnections::path(), folder.filePath(QStringLiteral("Beta.dat")));
    EXPECT_EQ(companyName(), QStringLiteral("Beta"));
}

// A missing file is named in the error, and no empty database is made in its place.
TEST_F(CompanyConnectionsTest, AMissingOrUnopenableFileIsNamedInTheError)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.dat")));
    for (const QString &fileName : {QStringLiteral("Missing.dat"), QStringLiteral("Folder.dat")}) {
        SCOPED_TRACE(fileName.toStdString());
        const CapturedConsole console;
        CompanyConnections::select({folder.path(), fileName});
        try {
            CompanyConnections::current();
            ADD_FAILURE() << "no error";
        } catch (const SQLiteError &error) {
            EXPECT_EQ(error.kind(), SQLiteError::Kind::OpenDatabase);
            EXPECT_EQ(error.message(),
                      QStringLiteral("The company file %1 cannot be opened.").arg(folder.filePath(fileName)));
        }
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Missing.dat"))));
}

TEST_F(CompanyConnectionsTest, TheSettingsNameTheCompanyToSelect)
{
    const TemporaryHome home;
    const Preferences settings;
    const CompanyLocation named = CompanyConnections::namedBySettings(settings);
    EXPECT_EQ(named.folder, settings.getValue(QStringLiteral("DatabaseDir")));
    EXPECT_EQ(named.fileName, QStringLiteral("Company.dat"));
    EXPECT_EQ(named.path(), named.folder + QStringLiteral("/Company.dat"));
}

// A company file replaced by another under its name (a back-up restored after
// the account was deleted) is never read through the connection to the old one.
TEST_F(CompanyConnectionsTest, ReplacedOrDeletedFileIsNeverReadThroughTheOldConnection)
{
    EXPECT_EQ(companyName(), QStringLiteral("Acme"));
    makeCompany(QStringLiteral("Restored.dat"), QStringLiteral("Acme as restored"));
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Acme.dat"))));
    ASSERT_TRUE(
        QFile::rename(folder.filePath(QStringLiteral("Restored.dat")), folder.filePath(QStringLiteral("Acme.dat"))));
    EXPECT_EQ(companyName(), QStringLiteral("Acme as restored"));

    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Acme.dat"))));
    EXPECT_THROW(CompanyConnections::current(), SQLiteError);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Acme.dat")))); // nothing created in its place
}

// The user is told to allow changes to a read-only company file and try again:
// the next call must not hand back the connection that opened it read-only.
TEST_F(CompanyConnectionsTest, AConnectionOpenedReadOnlyIsGivenUpForTheNextCall)
{
    const QString path = folder.filePath(QStringLiteral("Acme.dat"));
    std::shared_ptr<const SQLiteDatabase> readOnly;
    {
        const FilePermissionsBind permissionsBind;
        const ReadOnlyPath readOnlyFile(path);
        readOnly = CompanyConnections::current();
    }
    ASSERT_NE(readOnly, nullptr);
    EXPECT_TRUE(readOnly->isReadOnly());

    const auto writable = CompanyConnections::current();
    EXPECT_NE(writable, readOnly);
    EXPECT_FALSE(writable->isReadOnly());
    EXPECT_EQ(CompanyConnections::current(), writable);
}

TEST_F(CompanyConnectionsTest, TaxTablesAreOpenedOnceAndMissingOnesGiveNone)
{
    const auto tables = CompanyConnections::taxTables();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(CompanyConnections::taxTables(), tables);

    const QString shipped = Bundle::resourcesDir();
    Bundle::setResourcesDir(folder.path());
    EXPECT_EQ(CompanyConnections::taxTables(), nullptr);
    Bundle::setResourcesDir(shipped);
}

} // namespace
