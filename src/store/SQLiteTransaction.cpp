#include "store/SQLiteTransaction.h"

#include "store/SQLiteDatabase.h"

SQLiteTransaction::SQLiteTransaction(const SQLiteDatabase &database)
    : m_database(database)
{
    if (m_database.inTransaction())
        return;
    m_database.execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_owner = true;
}

SQLiteTransaction::~SQLiteTransaction()
{
    if (!m_owner || m_done || !m_database.inTransaction())
        return;
    try {
        m_database.execute(QStringLiteral("ROLLBACK"));
    } catch (const SQLiteError &) {
        // SQLite already rolled back (for example after a full disk): nothing left to undo.
    }
}

void SQLiteTransaction::commit()
{
    if (m_owner)
        m_database.execute(QStringLiteral("COMMIT"));
    m_done = true;
}
