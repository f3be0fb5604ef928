#include "store/SQLiteDatabase.h"

#include "platform/Console.h"

#include <sqlite3.h>

namespace {

const QString noMessage = QStringLiteral("No error message provided from sqlite.");

QString messageOf(sqlite3 *handle)
{
    const char *text = handle ? sqlite3_errmsg(handle) : nullptr;
    return text && *text ? QString::fromUtf8(text) : noMessage;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3 *handle, const QString &sql, int *result)
{
    sqlite3_stmt *statement = nullptr;
    *result = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr);
    return Statement(statement);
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

} // namespace

std::unique_ptr<SQLiteDatabase> SQLiteDatabase::open(const QString &path)
{
    sqlite3 *handle = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &handle) == SQLITE_OK)
        return std::unique_ptr<SQLiteDatabase>(new SQLiteDatabase(handle));
    const QString message = messageOf(handle);
    sqlite3_close(handle);
    throw SQLiteError(SQLiteError::Kind::OpenDatabase, message);
}

SQLiteDatabase::~SQLiteDatabase()
{
    sqlite3_close(dbPointer);
}

QString SQLiteDatabase::errorMessage() const
{
    return messageOf(dbPointer);
}

void SQLiteDatabase::fail(SQLiteError::Kind kind, const QString &sql) const
{
    const SQLiteError error(kind, errorMessage());
    Console::print(QStringLiteral("Query failed (%1): %2").arg(error.describe(), sql.simplified()));
    throw error;
}

DataTable SQLiteDatabase::query(const QString &sql, const SqlParams &parameters) const
{
    DataTable table;
    int result = SQLITE_OK;
    const Statement statement = prepare(dbPointer, sql, &result);
    if (result != SQLITE_OK)
        fail(SQLiteError::Kind::Prepare, sql);
    if (!statement)
        return table; // only white space or a comment: no rows
    if (bindAll(statement.get(), parameters) != SQLITE_OK)
        fail(SQLiteError::Kind::Bind, sql);
    const int columnCount = sqlite3_column_count(statement.get());
    for (;;) {
        result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW)
            break;
        DataTable::Row row;
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.push_back(readColumn(statement.get(), column));
        table.addRow(row);
    }
    if (result != SQLITE_DONE)
        fail(SQLiteError::Kind::Step, sql);
    return table;
}

void SQLiteDatabase::execute(const QString &sql, const SqlParams &parameters) const
{
    int result = SQLITE_OK;
    const Statement statement = prepare(dbPointer, sql, &result);
    if (result != SQLITE_OK)
        throw SQLiteError(SQLiteError::Kind::Prepare, errorMessage());
    if (!statement)
        return; // only white space or a comment: nothing to run
    if (bindAll(statement.get(), parameters) != SQLITE_OK)
        throw SQLiteError(SQLiteError::Kind::Bind, errorMessage());
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        throw SQLiteError(SQLiteError::Kind::Step, errorMessage());
}

bool SQLiteDatabase::inTransaction() const
{
    return sqlite3_get_autocommit(dbPointer) == 0;
}

int SQLiteDatabase::changes() const
{
    return sqlite3_changes(dbPointer);
}
