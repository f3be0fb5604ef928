// SQLiteReader: the rows of one statement read a few at a time, so that a window keeps answering while a long list is read.
#pragma once

#include "store/SQLiteDatabase.h"

#include <memory>

// The statement is its own (not one the connection keeps), and its read stays
// open from the first rows to the last or until the reader goes: other
// connections may read meanwhile and write once it is over; this connection may
// do both. The reader keeps its connection.
class SQLiteReader
{
public:
    // Prepares the statement and binds the parameters; throws Prepare or Bind,
    // after a console line naming the statement.
    SQLiteReader(std::shared_ptr<const SQLiteDatabase> db, const QString &sql, const SqlParams &parameters = {});
    ~SQLiteReader();
    SQLiteReader(const SQLiteReader &) = delete;
    SQLiteReader &operator=(const SQLiteReader &) = delete;

    // The next rows, at most `count`; fewer once the statement has no more,
    // and from then on atEnd(). Throws Step, after a console line.
    DataTable next(int count);
    bool atEnd() const { return m_atEnd; }

private:
    std::shared_ptr<const SQLiteDatabase> m_db;
    QString m_sql;
    sqlite3_stmt *m_statement = nullptr;
    bool m_atEnd = false;
};
