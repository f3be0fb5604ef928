#include "store/SQLiteDatabase.h"

#include "platform/Console.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace {

const QString noMessage = QStringLiteral("No error message provided from sqlite.");

QString messageOf(sqlite3 *handle)
{
    const char *text = handle ? sqlite3_errmsg(handle) : nullptr;
    return text && *text ? QString::fromUtf8(text) : noMessage;
}

std::atomic<qint64> busyTimeoutMilliseconds{SQLiteDatabase::defaultBusyTimeout.count()};

// SQLite's busy handler: waits for a lock in short pauses, as long as the busy
// timeout in force while waiting allows.
int waitForLock(void *, int pausesSoFar)
{
    constexpr int pauseMilliseconds = 10;
    if (qint64(pausesSoFar) * pauseMilliseconds >= busyTimeoutMilliseconds.load())
        return 0;
    sqlite3_sleep(pauseMilliseconds);
    return 1;
}

int bindValue(sqlite3_stmt *statement, int index, const SqlValue &parameter)
{
    const auto &value = parameter.value();
    if (const auto *integer = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto *real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto *text = std::get_if<QString>(&value)) {
        const QByteArray utf8 = text->toUtf8();
        return sqlite3_bind_text(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement, index);
}

int bindAll(sqlite3_stmt *statement, const SqlParams &parameters)
{
    for (int i = 0; i < int(parameters.size()); ++i) {
        if (const int result = bindValue(statement, i + 1, parameters[i]); result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}

Cell readColumn(sqlite3_stmt *statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    switch (type) {
    case SQLITE_INTEGER:
        return Cell(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Cell(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return Cell(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                      sqlite3_column_bytes(statement, column)));
    case SQLITE_NULL:
        return Cell(QString());
    default:
        Console::print(QString::number(type));
        return Cell::other();
    }
}

// Leaves a kept statement reset with its bindings cleared, whatever happened
// in the run, so that no read stays open between runs.
struct StatementReset {
    sqlite3_stmt *statement;
    ~StatementReset()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

// The prepared statements of one connection, by their text. When it is
// full, the statement used least recently is finalized to make room.
class SQLiteDatabase::StatementCache
{
public:
    explicit StatementCache(sqlite3 *handle)
        : m_handle(handle)
    { }
    ~StatementCache()
    {
        for (const Entry &entry : std::as_const(m_entries))
            sqlite3_finalize(entry.statement);
    }
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    // The statement of `sql`, reset and ready to be bound: kept from an earlier
    // run, or prepared now and kept. Null with the result code when it cannot be
    // prepared; null with SQLITE_OK for a text that holds no statement.
    sqlite3_stmt *statement(const QString &sql, int *result)
    {
        *result = SQLITE_OK;
        if (const auto found = m_entries.find(sql); found != m_entries.end()) {
            found->lastUse = ++m_uses;
            return found->statement;
        }
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt *statement = nullptr;
        *result = sqlite3_prepare_v3(m_handle, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                     &statement, nullptr);
        if (*result != SQLITE_OK || !statement)
            return nullptr;
        if (m_entries.size() >= statementCacheSize)
            finalizeLeastRecent();
        m_entries.insert(sql, Entry{statement, ++m_uses});
        return statement;
    }

private:
    struct Entry {
        sqlite3_stmt *statement = nullptr;
        quint64 lastUse = 0;
    };

    void finalizeLeastRecent()
    {
        const auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                             [](const Entry &a, const Entry &b) { return a.lastUse < b.lastUse; });
        sqlite3_finalize(oldest->statement);
        m_entries.erase(oldest);
    }

    sqlite3 *m_handle;
    quint64 m_uses = 0;
    QHash<QString, Entry> m_entries;
};

SQLiteDatabase::SQLiteDatabase(sqlite3 *handle)
    : dbPointer(handle)
    , m_statements(std::make_unique<StatementCache>(handle))
{ }

std::unique_ptr<SQLiteDatabase> SQLiteDatabase::open(const QString &path)
{
    sqlite3 *handle = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &handle) == SQLITE_OK) {
        sqlite3_busy_handler(handle, waitForLock, nullptr);
        return std::unique_ptr<SQLiteDatabase>(new SQLiteDatabase(handle));
    }
    const QString message = messageOf(handle);
    const int code = handle ? sqlite3_extended_errcode(handle) : SQLITE_NOMEM;
    sqlite3_close(handle);
    throw SQLiteError(SQLiteError::Kind::OpenDatabase, message, code);
}

void SQLiteDatabase::setBusyTimeout(std::chrono::milliseconds timeout)
{
    busyTimeoutMilliseconds.store(timeout.count());
}

std::chrono::milliseconds SQLiteDatabase::busyTimeout()
{
    return std::chrono::milliseconds(busyTimeoutMilliseconds.load());
}

SQLiteDatabase::~SQLiteDatabase()
{
    m_statements.reset(); // a connection with statements left would not close
    sqlite3_close(dbPointer);
}

QString SQLiteDatabase::errorMessage() const
{
    return messageOf(dbPointer);
}

SQLiteError SQLiteDatabase::error(SQLiteError::Kind kind) const
{
    return SQLiteError(kind, errorMessage(), sqlite3_extended_errcode(dbPointer));
}

void SQLiteDatabase::fail(SQLiteError::Kind kind, const QString &sql) const
{
    const SQLiteError failure = error(kind);
    Console::print(QStringLiteral("Query failed (%1): %2").arg(failure.describe(), sql.simplified()));
    throw failure;
}

DataTable SQLiteDatabase::query(const QString &sql, const SqlParams &parameters) const
{
    DataTable table;
    int result = SQLITE_OK;
    sqlite3_stmt *const statement = m_statements->statement(sql, &result);
    if (result != SQLITE_OK)
        fail(SQLiteError::Kind::Prepare, sql);
    if (!statement)
        return table; // only white space or a comment: no rows
    const StatementReset reset{statement};
    if (bindAll(statement, parameters) != SQLITE_OK)
        fail(SQLiteError::Kind::Bind, sql);
    for (;;) {
        result = sqlite3_step(statement);
        if (result != SQLITE_ROW)
            break;
        table.addRow(currentRow(statement));
    }
    if (result != SQLITE_DONE)
        fail(SQLiteError::Kind::Step, sql);
    return table;
}

DataTable::Row SQLiteDatabase::currentRow(sqlite3_stmt *statement)
{
    // Counted after the step: a kept statement is prepared anew within it when
    // the schema has changed since, and "SELECT *" may then have more columns.
    const int columnCount = sqlite3_column_count(statement);
    DataTable::Row row;
    row.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        row.push_back(readColumn(statement, column));
    return row;
}

sqlite3_stmt *SQLiteDatabase::prepareUnkept(const QString &sql, const SqlParams &parameters) const
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(dbPointer, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK)
        fail(SQLiteError::Kind::Prepare, sql);
    // Finalized if binding fails, after fail() has read the connection's error.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> prepared(statement, sqlite3_finalize);
    if (statement && bindAll(statement, parameters) != SQLITE_OK)
        fail(SQLiteError::Kind::Bind, sql);
    return prepared.release();
}

void SQLiteDatabase::execute(const QString &sql, const SqlParams &parameters) const
{
    int result = SQLITE_OK;
    sqlite3_stmt *const statement = m_statements->statement(sql, &result);
    if (result != SQLITE_OK)
        throw error(SQLiteError::Kind::Prepare);
    if (!statement)
        return; // only white space or a comment: nothing to run
    const StatementReset reset{statement};
    if (bindAll(statement, parameters) != SQLITE_OK)
        throw error(SQLiteError::Kind::Bind);
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw error(SQLiteError::Kind::Step);
}

bool SQLiteDatabase::inTransaction() const
{
    return sqlite3_get_autocommit(dbPointer) == 0;
}

int SQLiteDatabase::changes() const
{
    return sqlite3_changes(dbPointer);
}

bool SQLiteDatabase::isReadOnly() const
{
    return sqlite3_db_readonly(dbPointer, "main") == 1;
}

bool SQLiteDatabase::fileHasMoved() const
{
    int moved = 0;
    if (sqlite3_file_control(dbPointer, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}
