/*
 * Gives the company setup tests a current company file, short ways to read and change it, and
 * faults to inject. SetUp selects the company the settings name and then copies the prepared file
 * into its folder. The helpers open the file by its path for one statement or query. Faults are
 * SQLite triggers that abort an update, put either into the current file or into a copy of the
 * template that later company files come from.
 */
#include "SetupFixture.h"

#include "platform/Bundle.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
#include "store/Preferences.h"
#include "support/PreparedCompanyFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A trigger that makes the updates of the column fail (where the condition holds).
void addFailureTrigger(const QString &file, const QString &table, const QString &column, const QString &condition = {})
{
    // The names come from the tests themselves.
    SQLiteDatabase::open(file)->execute(QStringLiteral("CREATE TRIGGER injectedFailure BEFORE UPDATE OF %1 ON %2%3 "
                                                       "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                                            .arg(column, table, condition));
}

} // namespace

void SetupFixture::SetUp()
{
    // The selection must come before addCompanyFile, which takes both the folder and the file name
    // from it.
    const Preferences prefs;
    CompanyConnections::select(CompanyConnections::namedBySettings(prefs));
    reportDateColumn = QStringLiteral("DateEndPeriod");
    addCompanyFile(CompanyConnections::fileName());
}

void SetupFixture::TearDown()
{
    // Undoes failNewCompanyFilesAt while its temporary folder still exists, since members are
    // destroyed after TearDown. The next test then starts from the usual resources and with no
    // company selected.
    Bundle::setResourcesDir(testResourcesDir());
    CompanyConnections::select({});
}

QString SetupFixture::folder() const
{
    return CompanyConnections::folder();
}

QString SetupFixture::path(const QString &fileName) const
{
    return folder() + QLatin1Char('/') + fileName;
}

void SetupFixture::addCompanyFile(const QString &fileName) const
{
    // A failed ASSERT leaves this helper only. The calling test records the failure and runs on.
    ASSERT_FALSE(PreparedCompanyFile::path().isEmpty());
    ASSERT_TRUE(PreparedCompanyFile::copyTo(path(fileName)));
}

void SetupFixture::run(const QString &sql, const SqlParams &values) const
{
    SQLiteDatabase::open(CompanyConnections::path())->execute(sql, values);
}

DataTable SetupFixture::query(const QString &sql, const SqlParams &values) const
{
    return SQLiteDatabase::open(CompanyConnections::path())->query(sql, values);
}

DataTable SetupFixture::queryFile(const QString &filePath, const QString &sql)
{
    return SQLiteDatabase::open(filePath)->query(sql);
}

QString SetupFixture::companyCell(const QString &column) const
{
    // The column name comes from the test itself.
    return query(QStringLiteral("SELECT %1 FROM T101").arg(column)).cell(0, 0).text();
}

QString SetupFixture::enabledStates(const QString &table) const
{
    QString states;
    // The table name comes from the test itself.
    for (const DataTable::Row &row : query(QStringLiteral("SELECT Enabled FROM %1 ORDER BY ID").arg(table)).array)
        states += row[0].text();
    return states;
}

void SetupFixture::failUpdatesOf(const QString &table, const QString &column, int id) const
{
    // An id of 5 gives the condition " WHEN OLD.ID = 5", whose leading blank parts it from the
    // table name. An id of 0 gives none, so an update of the column fails on whichever row it
    // meets.
    addFailureTrigger(CompanyConnections::path(), table, column,
                      id > 0 ? QStringLiteral(" WHEN OLD.ID = %1").arg(id) : QString());
}

void SetupFixture::failNewCompanyFilesAt(const QString &table, const QString &column)
{
    m_resources = std::make_unique<QTemporaryDir>();
    const QString resources = m_resources->path();
    for (const char *name : {"Template.db", "tdb.png", "logo.png", "signature.png"})
        ASSERT_TRUE(
            QFile::copy(Bundle::resourcePath(QLatin1String(name)), resources + QLatin1Char('/') + QLatin1String(name)));
    const QString faultyTemplate = resources + QStringLiteral("/Template.db");
    // QFile::copy carries the permissions over, so a read-only template would refuse the trigger.
    QFile::setPermissions(faultyTemplate, QFile::ReadOwner | QFile::WriteOwner);
    addFailureTrigger(faultyTemplate, table, column);
    // Switched last, because the copies above are still looked up in the former resources folder.
    Bundle::setResourcesDir(resources);
}
