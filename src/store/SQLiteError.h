// SQLiteError: the error of the data store, one case per failing step.
#pragma once

#include <QString>

#include <stdexcept>

class SQLiteError : public std::runtime_error
{
public:
    enum class Kind { OpenDatabase, Prepare, Step, Bind };

    SQLiteError(Kind kind, const QString &message);

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }

    // "OpenDatabase", "Prepare", "Step" or "Bind".
    QString kindName() const;

    // The case name and the message, as callers print it on the console.
    QString describe() const;

private:
    Kind m_kind;
    QString m_message;
};
