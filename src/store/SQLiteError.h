// SQLiteError: the error of the data store, one case per failing step.
#pragma once

#include <QString>

#include <stdexcept>

class SQLiteError : public std::runtime_error
{
public:
    enum class Kind { OpenDatabase, Prepare, Step, Bind };

    // `code` is SQLite's extended result code; 0 for an error that SQLite did not report.
    SQLiteError(Kind kind, const QString &message, int code = 0);

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    int code() const { return m_code; }

    // "OpenDatabase", "Prepare", "Step" or "Bind".
    QString kindName() const;

    // The case name and the message, as callers print it on the console.
    QString describe() const;

private:
    Kind m_kind;
    QString m_message;
    int m_code;
};
