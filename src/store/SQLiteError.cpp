#include "store/SQLiteError.h"

SQLiteError::SQLiteError(Kind kind, const QString &message, int code)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_message(message)
    , m_code(code)
{ }

QString SQLiteError::kindName() const
{
    switch (m_kind) {
    case Kind::OpenDatabase:
        return QStringLiteral("OpenDatabase");
    case Kind::Prepare:
        return QStringLiteral("Prepare");
    case Kind::Step:
        return QStringLiteral("Step");
    case Kind::Bind:
        return QStringLiteral("Bind");
    }
    return QString();
}

QString SQLiteError::describe() const
{
    return kindName() + QStringLiteral(": ") + m_message;
}
