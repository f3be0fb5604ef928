// employee_import_bench: the import of 100,000 employees against a bare SQLite insert of the same rows.
//
// A file of 100,000 employees (half of the SSNs with dashes) is read as the
// import window reads it, test-parsed and imported into an empty company file
// by EmployeeImport. Then the very rows the import stored are inserted into
// another empty company file by SQLite alone: one transaction, the same
// statement prepared once, each row's values bound as they are stored. Every
// figure is the median of three runs, each on fresh files. The last line is
// "ratio R", the import over the bare insert.

#include "employees/EmployeeImport.h"
#include "employees/EmployeeRow.h"
#include "employees/StateDirectory.h"
#include "platform/Bundle.h"
#include "store/CompanyDatabase.h"
#include "store/TaxDatabase.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int rowCount = 100000;
// An odd count makes the median one of the measured times.
constexpr int runs = 3;

// Columns: SSN, First, Last, Address, City, State, Zip, Phone.
const EmployeeImport::Mapping mapping{0, 1, 2, -1, 7, 3, -1, 4, 5, 6};

// The file is built in memory, so reading it involves no disk time.
QByteArray employeeFile()
{
    // Codes, full names and lower case are mixed so that the import has to resolve different
    // spellings. Rows cycle through the five: row 6 gets "Texas".
    const char *states[] = {"KY", "Texas", "GA", "new york", "OH"};
    QByteArray text = "SSN,First,Last,Address,City,State,Zip,Phone\r\n";
    for (int row = 0; row < rowCount; ++row) {
        // Adding the row to this base gives every employee a different SSN of exactly nine digits,
        // up to 100099999.
        const int ssn = 100000000 + row;
        const QString digits = QString::number(ssn);
        // Odd rows get dashes: row 1 is written "100-00-0001", while row 2 stays "100000002".
        const QString written = row % 2 == 0 ? digits : digits.left(3) + '-' + digits.mid(3, 2) + '-' + digits.mid(5);
        // The row number fills every %2 at once. The phone number ends in the row's last four
        // digits, so row 12345 gets 5025552345 and numbers repeat after 10,000 rows.
        text += QStringLiteral("%1,Ann%2,Lee%2,%2 Main St,Paris,%3,40361,502555%4\r\n")
                    .arg(written)
                    .arg(row)
                    .arg(QLatin1String(states[row % 5]))
                    .arg(row % 10000, 4, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    return text;
}

// The vector is taken by value because sorting reorders it. It must not be empty; three times give
// index 1.
double medianOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The steady clock never jumps when the system time is adjusted, so the difference is real elapsed
// time.
double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// An empty company file of the current schema in the folder.
QString newCompany(const QTemporaryDir &folder, const QString &name)
{
    // The upgrade is tried only if the file was created. Either failure ends the program, since
    // there would be nothing to measure.
    if (!createCompanyDatabase(folder.path(), name).ok || !upgradeCompanyDatabase(folder.filePath(name)).ok) {
        std::fprintf(stderr, "The company file could not be made from the template\n");
        std::exit(1);
    }
    return folder.filePath(name);
}

// Both the SELECT and the INSERT use this list, so position i in a stored row means the same
// column when it is read and when it is bound.
QString columnList()
{
    QStringList names;
    for (const EmployeeRow::Field &field : EmployeeRow::fields)
        names.append(CompanyColumns::name(T103::columnNames[field.column]));
    return names.join(QStringLiteral(", "));
}

using StoredValue = std::variant<std::monostate, sqlite3_int64, double, std::string>;
using StoredRow = std::vector<StoredValue>;

// The rows of T103 as stored, with the columns the import writes.
std::vector<StoredRow> storedRows(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, ("SELECT " + columnList() + " FROM T103 ORDER BY EID").toUtf8().constData(), -1, &statement,
                       nullptr);
    std::vector<StoredRow> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        StoredRow row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The type is that of the stored value, not the column's declaration, so the bare
            // insert binds the same kind of value. It is asked before the value is read, because
            // reading can convert it.
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                row.emplace_back(sqlite3_column_int64(statement, column));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(statement, column));
                break;
            case SQLITE_NULL:
                row.emplace_back(std::monostate());
                break;
            default:
                // The byte count gives the length, so a zero byte inside the value does not cut it
                // short.
                row.emplace_back(std::string(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                             std::size_t(sqlite3_column_bytes(statement, column))));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The rows inserted by SQLite alone, in one transaction through one statement.
void bareInsert(const QString &path, const std::vector<StoredRow> &rows)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // One question mark per field, matching columnList(): three fields would give "?, ?, ?".
    const QString placeholders = QStringList(int(EmployeeRow::fields.size()), QStringLiteral("?")).join(", ");
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, ("INSERT INTO T103 (" + columnList() + ") VALUES (" + placeholders + ")").toUtf8(), -1,
                       &statement, nullptr);
    // The write lock is taken at once, and a single commit spares SQLite a separate transaction
    // for each row.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const StoredRow &row : rows) {
        for (int i = 0; i < int(row.size()); ++i) {
            const StoredValue &value = row[std::size_t(i)];
            // get_if gives null unless the variant holds that type, so an empty value falls
            // through to the null binding. SQLite numbers parameters from 1, hence i + 1.
            if (const auto *integer = std::get_if<sqlite3_int64>(&value))
                sqlite3_bind_int64(statement, i + 1, *integer);
            else if (const auto *real = std::get_if<double>(&value))
                sqlite3_bind_double(statement, i + 1, *real);
            else if (const auto *text = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement, i + 1, text->data(), int(text->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(statement, i + 1);
        }
        // An INSERT returns no rows, so success is SQLITE_DONE on the first step.
        if (sqlite3_step(statement) != SQLITE_DONE)
            std::fprintf(stderr, "bare insert failed: %s\n", sqlite3_errmsg(db));
        // A statement must be reset before values can be bound to it again.
        sqlite3_reset(statement);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bundle::setResourcesDir(QStringLiteral(BRINDLEWAY_RESOURCES_DIR));
    const std::unique_ptr<SQLiteDatabase> taxes = openTaxDatabase();
    if (!taxes) {
        std::fprintf(stderr, "The tax tables could not be opened\n");
        return 1;
    }
    // The directory gets a plain pointer; ownership stays with taxes, which is declared earlier
    // and so outlives it.
    const StateDirectory states(taxes.get());
    const QByteArray bytes = employeeFile();
    std::printf("%d rows, %.1f MB\n", rowCount, double(bytes.size()) / (1024 * 1024));

    std::vector<double> reads, tests, imports, bares;
    for (int run = 0; run < runs; ++run) {
        // Each run has its own folder, removed at the end of the pass. It is declared before the
        // connection so that the database closes before its file is deleted.
        const QTemporaryDir folder;
        const std::unique_ptr<SQLiteDatabase> db = openDatabase(newCompany(folder, QStringLiteral("Import.dat")));
        EmployeeImport::ParsedFile file;
        reads.push_back(millisecondsOf([&] { file = EmployeeImport::read(bytes, ",", "\""); }));
        EmployeeImport::Checked checked;
        // The trial insert is rolled back, so the import below still starts with an empty employee
        // table.
        tests.push_back(millisecondsOf([&] { checked = EmployeeImport::check(file, mapping, 2, *db, states); }));
        if (checked.problem) {
            std::fprintf(stderr, "test parse: %s\n", qPrintable(checked.problem->information));
            return 1;
        }
        EmployeeImport::Outcome outcome;
        imports.push_back(millisecondsOf([&] { outcome = EmployeeImport::importRows(file, mapping, 2, *db, states); }));
        // The ratio compares equal work only if every row went in, so a shortfall ends the
        // benchmark.
        if (outcome.imported != rowCount) {
            std::fprintf(stderr, "import: %s\n", outcome.refusal ? qPrintable(outcome.refusal->information) : "");
            return 1;
        }
        // Reading the rows back happens between the timed steps and counts towards neither figure.
        const std::vector<StoredRow> rows = storedRows(folder.filePath(QStringLiteral("Import.dat")));
        const QString bare = newCompany(folder, QStringLiteral("Bare.dat"));
        // This time includes opening the file, preparing the statement, committing and closing, as
        // bareInsert does all of them.
        bares.push_back(millisecondsOf([&] { bareInsert(bare, rows); }));
    }
    // Each median is taken separately, so the two may come from different runs.
    const double import = medianOf(imports);
    const double bare = medianOf(bares);
    std::printf("read and parse the file, median of %d: %.0f ms\n", runs, medianOf(reads));
    std::printf("test parse (every check and a trial insert, rolled back), median of %d: %.0f ms\n", runs,
                medianOf(tests));
    std::printf("import, median of %d: %.0f ms\n", runs, import);
    std::printf("bare SQLite insert of the same rows, median of %d: %.0f ms\n", runs, bare);
    // An import of 900 ms over a bare insert of 600 ms prints 1.50; the check avoids dividing by
    // zero.
    std::printf("ratio %.2f\n", bare > 0 ? import / bare : 0.0);
    return 0;
}
