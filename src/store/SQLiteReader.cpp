#include "store/SQLiteReader.h"

#include <sqlite3.h>

SQLiteReader::SQLiteReader(std::shared_ptr<const SQLiteDatabase> db, const QString &sql, const SqlParams &parameters)
    : m_db(std::move(db))
    , m_sql(sql)
    , m_statement(m_db->prepareUnkept(sql, parameters))
    , m_atEnd(m_statement == nullptr)
{ }

SQLiteReader::~SQLiteReader()
{
    sqlite3_finalize(m_statement);
}

DataTable SQLiteReader::next(int count)
{
    DataTable table;
    while (!m_atEnd && table.rowCount() < count) {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) {
            table.addRow(SQLiteDatabase::currentRow(m_statement));
            continue;
        }
        m_atEnd = true;
        if (result != SQLITE_DONE)
            m_db->fail(SQLiteError::Kind::Step, m_sql);
    }
    return table;
}
