// SQLiteTransaction: a transaction guard. commit() is explicit; leaving scope
// without it rolls back. A guard opened inside another joins the outer one.
#pragma once

class SQLiteDatabase;

class SQLiteTransaction
{
public:
    explicit SQLiteTransaction(const SQLiteDatabase &database); // throws SQLiteError
    ~SQLiteTransaction();
    SQLiteTransaction(const SQLiteTransaction &) = delete;
    SQLiteTransaction &operator=(const SQLiteTransaction &) = delete;

    void commit(); // throws SQLiteError

private:
    const SQLiteDatabase &m_database;
    bool m_owner = false; // this guard began the transaction
    bool m_done = false;  // committed (or joined and released)
};
