// SQLiteDatabase: one open SQLite connection, closed when the object goes.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteError.h"
#include "store/SqlValue.h"

#include <QString>

#include <chrono>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class SQLiteDatabase
{
public:
    // Opens (and, as SQLite does, creates) the file; throws OpenDatabase.
    static std::unique_ptr<SQLiteDatabase> open(const QString &path);

    // How long a statement of any connection waits for a lock that another
    // connection or program holds before it fails with "database is locked",
    // so that a back-up tool or a second window holding the file for a moment
    // is waited for. The setting in force while waiting counts.
    static constexpr std::chrono::milliseconds defaultBusyTimeout{5000};
    static void setBusyTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds busyTimeout();

    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase &) = delete;
    SQLiteDatabase &operator=(const SQLiteDatabase &) = delete;

    // Runs a statement that returns rows; throws Prepare, Bind or Step, after a
    // console line naming the statement, so that a failed read is never taken
    // for an empty one. Each text is prepared once and kept on the connection
    // (the most recent statementCacheSize of them), then reset and rebound for
    // every later run; callers keep their statement texts fixed and put every
    // value into the parameters.
    DataTable query(const QString &sql, const SqlParams &parameters = {}) const;

    // How many prepared statements a connection keeps.
    static constexpr int statementCacheSize = 64;

    // Runs a statement that returns no rows, in one step; throws Prepare, Bind or
    // Step (a statement that yields a row is a Step failure). Its text is kept
    // prepared as a query's is, so a change of many rows through one statement
    // text is prepared once.
    void execute(const QString &sql, const SqlParams &parameters = {}) const;

    // The same as execute.
    void run(const QString &sql, const SqlParams &parameters = {}) const { execute(sql, parameters); }

    // True while a transaction is open on this connection.
    bool inTransaction() const;

    // The rows that the last insert, update or delete on this connection changed.
    int changes() const;

    // True when the file at the path this connection opened is no longer the
    // file it reads: deleted, or replaced by another file of that name.
    bool fileHasMoved() const;

    // True when SQLite opened the file for reading only, as it does when the
    // file could not be written at opening; it stays so for the connection's life.
    bool isReadOnly() const;

private:
    class StatementCache;
    friend class SQLiteReader;

    explicit SQLiteDatabase(sqlite3 *handle);
    // A statement of its own, not kept with the others, with the parameters
    // bound; the caller finalizes it. Throws Prepare or Bind.
    sqlite3_stmt *prepareUnkept(const QString &sql, const SqlParams &parameters) const;
    // The cells of the row the statement has stepped to.
    static DataTable::Row currentRow(sqlite3_stmt *statement);
    QString errorMessage() const;
    // The connection's current error, of the given case.
    SQLiteError error(SQLiteError::Kind kind) const;
    // Prints the failed statement and throws the connection's error.
    [[noreturn]] void fail(SQLiteError::Kind kind, const QString &sql) const;

    sqlite3 *dbPointer = nullptr;
    std::unique_ptr<StatementCache> m_statements; // finalized before the connection closes
};
