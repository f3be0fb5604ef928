#include "store/CompanyDatabase.h"

#include "platform/Bundle.h"
#include "platform/Console.h"
#include "store/CompanyFileFault.h"
#include "store/CompanyFileName.h"
#include "store/FileWrite.h"
#include "store/NumberReading.h"
#include "store/SQLiteTransaction.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

const QString openFailureMessage = QStringLiteral(
    "Unable to open database. Verify that you created the directory described in the Getting Started section.");

// ---- creation ----

CompanyFileResult createFailure(const QString &reason)
{
    Console::print(QStringLiteral("Create Database Error: ") + reason);
    return CompanyFileResult::failure(reason);
}

// Points T100 at the bundle's images and writes the caller's rows, in the new
// file before it is moved into place.
void writeStartingRows(const QString &path, const CompanyRows &rows)
{
    const auto database = SQLiteDatabase::open(path);
    SQLiteTransaction transaction(*database);
    database->execute(QStringLiteral("UPDATE T100 SET logo = ?"), {Bundle::resourcePath(QStringLiteral("logo.png"))});
    database->execute(QStringLiteral("UPDATE T100 SET signature = ?"),
                      {Bundle::resourcePath(QStringLiteral("signature.png"))});
    if (rows)
        rows(*database);
    transaction.commit();
}

// ---- upgrade ----

struct AddedColumn {
    const char *name;
    const char *declaration; // declared type, with its default where it has one
};

struct UpgradeStep {
    double runsUpTo;         // runs when the file's version is at most this
    const char *probeTable;  // the step is done when this table ...
    const char *probeColumn; // ... has this column (exact spelling)
    std::vector<const char *> tables;
    std::vector<AddedColumn> columns;
    std::vector<const char *> updates;
    double newVersion;
};

const std::vector<const char *> employeeAndPaycheckTables{"T103", "T105", "T107", "T108", "T109"};

const std::vector<UpgradeStep> &upgradeSteps()
{
    static const std::vector<UpgradeStep> steps{
        {3,
         "T103",
         "Step2c",
         employeeAndPaycheckTables,
         {{"Step2c", "INTEGER"},
          {"Step3", "FLOAT"},
          {"Step4a", "FLOAT"},
          {"pre2019w4", "INTEGER"},
          {"Step4b", "FLOAT"}},
         {},
         4.0},
        {4,
         "T103",
         "WHState",
         employeeAndPaycheckTables,
         {{"WHState", "VARCHAR(255)"}},
         {"UPDATE T103 Set [WHState] = [State]", "UPDATE T105 Set [WHState] = [State]"},
         5.0},
        {5,
         "T117",
         "i5a1",
         {"T117"},
         {{"i5a1", "FLOAT DEFAULT 0"},  {"i5a2", "FLOAT DEFAULT 0"}, {"i5f", "FLOAT DEFAULT 0"},
          {"i11a", "FLOAT DEFAULT 0"},  {"i11b", "FLOAT DEFAULT 0"}, {"i11c", "FLOAT DEFAULT 0"},
          {"i13a", "FLOAT DEFAULT 0"},  {"i13b", "FLOAT DEFAULT 0"}, {"i13c", "FLOAT DEFAULT 0"},
          {"i13d", "FLOAT DEFAULT 0"},  {"i13f", "FLOAT DEFAULT 0"}, {"i17", "INTEGER DEFAULT 0"},
          {"i171", "VARCHAR(255)"},     {"i172", "VARCHAR(255)"},    {"i173", "VARCHAR(255)"},
          {"i18", "INTEGER DEFAULT 0"}, {"i19", "FLOAT DEFAULT 0"},  {"i20", "FLOAT DEFAULT 0"},
          {"i21", "FLOAT DEFAULT 0"},   {"i22", "FLOAT DEFAULT 0"},  {"i23", "FLOAT DEFAULT 0"},
          {"i24", "FLOAT DEFAULT 0"},   {"i25", "FLOAT DEFAULT 0"}},
         {},
         6.0},
        {6, "T103", "deferamt", employeeAndPaycheckTables, {{"deferamt", "FLOAT"}}, {}, 7.0},
        {7,
         "T117",
         "i11d",
         {"T117"},
         {{"i11d", "FLOAT DEFAULT 0"},
          {"i11e", "FLOAT DEFAULT 0"},
          {"i11f", "FLOAT DEFAULT 0"},
          {"i11g", "FLOAT DEFAULT 0"},
          {"i13e", "FLOAT DEFAULT 0"},
          {"i13g", "FLOAT DEFAULT 0"},
          {"i13h", "FLOAT DEFAULT 0"},
          {"i13i", "FLOAT DEFAULT 0"},
          {"i18b", "INTEGER DEFAULT 0"},
          {"i26", "FLOAT DEFAULT 0"},
          {"i27", "FLOAT DEFAULT 0"},
          {"i28", "FLOAT DEFAULT 0"}},
         {},
         8.0},
        {8, "T103", "allowance3", employeeAndPaycheckTables, {{"allowance3", "INTEGER"}}, {}, 9.0},
    };
    return steps;
}

// The column names of a table, as PRAGMA table_info gives them; none when the table is missing.
QStringList columnsOf(const SQLiteDatabase &database, const char *table)
{
    // The table name comes from the fixed step list above.
    const DataTable info = database.query(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)));
    QStringList names;
    for (const DataTable::Row &row : info.array)
        names.append(row.at(1).text());
    return names;
}

QString versionText(double version)
{
    return QString::number(version, 'f', 1);
}

// Runs one step and writes its version, all in one transaction; throws SQLiteError.
void runStep(const SQLiteDatabase &database, const UpgradeStep &step)
{
    SQLiteTransaction transaction(database);
    const QString probeTable = QLatin1String(step.probeTable);
    const QStringList probed = columnsOf(database, step.probeTable);
    if (probed.isEmpty())
        throw SQLiteError(SQLiteError::Kind::Prepare, QStringLiteral("no such table: ") + probeTable);
    if (!probed.contains(QLatin1String(step.probeColumn))) {
        for (const char *table : step.tables) {
            // A column added by an earlier, interrupted run is not added twice
            // (SQLite names ignore case, so neither may the comparison).
            const QStringList present = columnsOf(database, table);
            for (const AddedColumn &column : step.columns) {
                if (present.contains(QLatin1String(column.name), Qt::CaseInsensitive))
                    continue;
                database.execute(
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                        .arg(QLatin1String(table), QLatin1String(column.name), QLatin1String(column.declaration)));
            }
        }
        for (const char *update : step.updates)
            database.execute(QLatin1String(update));
    }
    database.execute(QStringLiteral("UPDATE DBVersion SET version = ?"), {step.newVersion});
    transaction.commit();
}

// The version the file records: the second cell of DBVersion's first row, its leading number.
std::optional<double> storedVersion(const SQLiteDatabase &database)
{
    // query() hides why a statement fails; this one says it (not a database, no table).
    database.execute(QStringLiteral("SELECT * FROM DBVersion LIMIT 0"));
    const DataTable table = database.query(QStringLiteral("SELECT * FROM DBVersion"));
    if (table.rowCount() == 0 || table.array.front().size() < 2)
        return std::nullopt;
    return double(NumberReading::lenient(table.cell(0, 1).text()));
}

CompanyFileResult upgradeFailure(const QString &reason)
{
    Console::print(reason);
    return CompanyFileResult::failure(reason);
}

// The error, and what the user can do about it when that is known.
QString reasonOf(const SQLiteError &error, const QString &path)
{
    const QString advice = CompanyFileFault::advice(error, path);
    return advice.isEmpty() ? error.describe() : error.describe() + QStringLiteral(". ") + advice;
}

// The indexes by which the lists, forms and reports read; the template holds
// them, and an older file gets the missing ones at its upgrade. An index changes
// no table and no row.
struct CompanyIndex {
    const char *name;
    const char *table;
    const char *columns;
};

const std::vector<CompanyIndex> companyIndexes{
    // A paycheck's year-to-date figures and the saves: by employee and period.
    {"T105_SSN_DateEndPeriod", "T105", "SSN, DateEndPeriod"},
    {"T105_SSN_DateSubmitted", "T105", "SSN, DateSubmitted"},
    // The paycheck list, Forms 941 and 940 and the reports by pay date.
    {"T105_DateSubmitted", "T105", "DateSubmitted"},
    // The reports by period end, and Form 941's employees paid for a day, which
    // it counts from this index alone.
    {"T105_DateEndPeriod_Paid", "T105", "DateEndPeriod, DateStartPeriod, S118, SSN"},
    // The reports' employee choices, read from this index alone.
    {"T105_Names", "T105", "LName, FName, SSN"},
    // Whether a check number is taken.
    {"T105_CheckNo", "T105", "CheckNo"},
    // The employee list, by last name.
    {"T103_LName", "T103", "LName"},
};

// Makes the indexes the file lacks, in one transaction; a file with every one is
// only read. A file that cannot take them (read-only) works without them, more
// slowly: the console says why.
void addMissingIndexes(const SQLiteDatabase &database, const QString &path)
{
    try {
        QStringList present;
        for (const DataTable::Row &row :
             database.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")).array)
            present.append(row.at(0).text());
        std::vector<const CompanyIndex *> missing;
        for (const CompanyIndex &index : companyIndexes) {
            if (!present.contains(QLatin1String(index.name), Qt::CaseInsensitive))
                missing.push_back(&index);
        }
        if (missing.empty())
            return;
        SQLiteTransaction transaction(database);
        // Names and columns come from the fixed list above.
        for (const CompanyIndex *index : missing)
            database.execute(
                QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                    .arg(QLatin1String(index->name), QLatin1String(index->table), QLatin1String(index->columns)));
        transaction.commit();
    } catch (const SQLiteError &error) {
        Console::print(
            QStringLiteral("The company file %1 was not given its indexes, so its lists read more slowly: %2")
                .arg(path, reasonOf(error, path)));
    }
}

} // namespace

std::unique_ptr<SQLiteDatabase> openDatabase(const QString &path)
{
    const QFileInfo file(path);
    // SQLite would create an empty database at a missing path; look first.
    if (!file.exists())
        return nullptr;
    if (!file.isFile()) {
        Console::print(openFailureMessage);
        return nullptr;
    }
    try {
        return SQLiteDatabase::open(path);
    } catch (const SQLiteError &error) {
        Console::print(error.kind() == SQLiteError::Kind::OpenDatabase ? openFailureMessage : error.describe());
    }
    return nullptr;
}

CompanyFileResult createCompanyDatabase(const QString &folder, const QString &fileName, const CompanyRows &rows)
{
    if (const QString refusal = CompanyFileName::refusal(fileName); !refusal.isEmpty())
        return createFailure(refusal);
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(target))
        return createFailure(QStringLiteral("The company file %1 already exists.").arg(target));

    const QString templatePath = Bundle::resourcePath(QStringLiteral("Template.db"));
    const FileWrite::Content content = FileWrite::read(templatePath);
    if (!content.problem.isEmpty())
        return createFailure(
            QStringLiteral("The template database %1 cannot be read: %2").arg(templatePath, content.problem));

    // Built and filled under a temporary name beside the target, so that a
    // failure, or the program killed midway, leaves no company file half made.
    FileWrite partial(target, FileWrite::Target::New, content.bytes);
    if (!partial.problem().isEmpty())
        return createFailure(
            QStringLiteral("The company file %1 cannot be written: %2").arg(target, partial.problem()));
    // SQLite would open an empty database of its own on a file without a name.
    const QString partialPath = partial.temporaryPath();
    if (!QFileInfo(partialPath).isFile())
        return createFailure(QStringLiteral("The company file %1 cannot be written: the folder %2 gives no "
                                            "temporary file to build it in.")
                                 .arg(target, folder));
    try {
        writeStartingRows(partialPath, rows);
    } catch (const SQLiteError &error) {
        return createFailure(error.describe());
    }
    if (const QString problem = partial.commit(); !problem.isEmpty())
        return createFailure(QStringLiteral("The company file %1 cannot be created: %2").arg(target, problem));
    return CompanyFileResult::success();
}

CompanyFileResult upgradeCompanyDatabase(const QString &path)
{
    const auto database = openDatabase(path);
    if (!database)
        return upgradeFailure(QStringLiteral("The company file %1 cannot be opened.").arg(path));
    std::optional<double> version;
    try {
        version = storedVersion(*database);
    } catch (const SQLiteError &error) {
        return upgradeFailure(
            QStringLiteral("The schema version of %1 cannot be read: %2").arg(path, reasonOf(error, path)));
    }
    if (!version)
        return upgradeFailure(QStringLiteral("The company file %1 records no schema version.").arg(path));

    for (const UpgradeStep &step : upgradeSteps()) {
        if (*version > step.runsUpTo)
            continue;
        try {
            runStep(*database, step);
        } catch (const SQLiteError &error) {
            return upgradeFailure(QStringLiteral("The company file %1 could not be upgraded to version %2: %3")
                                      .arg(path, versionText(step.newVersion), reasonOf(error, path)));
        }
    }
    addMissingIndexes(*database, path);
    return CompanyFileResult::success();
}
