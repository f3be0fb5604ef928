// SQLiteDatabase: one open SQLite connection, closed when the object goes.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteError.h"
#include "store/SqlValue.h"

#include <QString>

#include <memory>

struct sqlite3;

class SQLiteDatabase
{
public:
    // Opens (and, as SQLite does, creates) the file; throws OpenDatabase.
    static std::unique_ptr<SQLiteDatabase> open(const QString &path);

    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase &) = delete;
    SQLiteDatabase &operator=(const SQLiteDatabase &) = delete;

    // Runs a statement that returns rows; throws Prepare, Bind or Step, after a
    // console line naming the statement, so that a failed read is never taken
    // for an empty one.
    DataTable query(const QString &sql, const SqlParams &parameters = {}) const;

    // Runs a statement that returns no rows, in one step; throws Prepare, Bind or
    // Step (a statement that yields a row is a Step failure).
    void execute(const QString &sql, const SqlParams &parameters = {}) const;

    // The same as execute.
    void run(const QString &sql, const SqlParams &parameters = {}) const { execute(sql, parameters); }

    // True while a transaction is open on this connection.
    bool inTransaction() const;

    // The rows that the last insert, update or delete on this connection changed.
    int changes() const;

private:
    explicit SQLiteDatabase(sqlite3 *handle) : dbPointer(handle) {}
    QString errorMessage() const;
    // Prints the failed statement and throws the connection's error.
    [[noreturn]] void fail(SQLiteError::Kind kind, const QString &sql) const;

    sqlite3 *dbPointer = nullptr;
};
