/*
 * Records the SQL that the program runs and replays it without the program around it. A hook on
 * each new connection passes statements to a trace callback, which stores them only while a
 * StatementCapture lives. PreparedStatements then prepares that list on connections of its own for
 * timing. The list and its switch are shared by the whole file, so a new capture clears the
 * previous one's statements.
 */
#include "BenchSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace {

bool capturing = false;
std::vector<CapturedStatement> captured;

int traceStatement(unsigned, void *, void *statement, void *)
{
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    if (!capturing)
        return 0;
    // SQLite allocates this text and may return null; sqlite3_free accepts null too.
    char *sql = sqlite3_expanded_sql(stmt);
    if (sql)
        captured.push_back({sqlite3_db_filename(sqlite3_db_handle(stmt), "main"), sql});
    sqlite3_free(sql);
    return 0;
}

int traceConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    return SQLITE_OK;
}

} // namespace

void traceEveryConnection()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
}

StatementCapture::StatementCapture()
{
    captured.clear();
    capturing = true;
}

StatementCapture::~StatementCapture()
{
    capturing = false;
}

const std::vector<CapturedStatement> &StatementCapture::statements() const
{
    // This refers to the shared list, so copy it before another capture starts.
    return captured;
}

PreparedStatements::PreparedStatements(const std::vector<CapturedStatement> &statements)
{
    for (const CapturedStatement &s : statements) {
        // A file's first statement inserts a null entry, which the open call fills through this
        // reference; later statements reuse the connection.
        sqlite3 *&db = m_connections[s.file];
        if (!db)
            sqlite3_open_v2(s.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        // Statements that do not prepare are left out, so size() can be smaller than the captured
        // list.
        if (sqlite3_prepare_v2(db, s.sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && statement)
            m_statements.push_back(statement);
    }
}

PreparedStatements::~PreparedStatements()
{
    // Statements go first, since sqlite3_close refuses a connection that still has some.
    for (sqlite3_stmt *statement : m_statements)
        sqlite3_finalize(statement);
    for (auto &[file, db] : m_connections)
        sqlite3_close(db);
}

std::size_t PreparedStatements::runAll() const
{
    std::size_t bytes = 0;
    for (sqlite3_stmt *statement : m_statements) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // Asking for text first makes the byte count below that of the converted text.
                sqlite3_column_text(statement, c);
                bytes += std::size_t(sqlite3_column_bytes(statement, c));
            }
        }
        sqlite3_reset(statement);
    }
    return bytes;
}

double medianMicroseconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // Five runs give index 2; an even count gives the upper middle value. At least one run is
    // required.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}
