#include "employees/StateDirectory.h"

#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteDatabase.h"

QStringList StateDirectory::stateNames() const
{
    QStringList names;
    if (!m_db)
        return names;
    const DataTable table = m_db->query(QStringLiteral("SELECT ST100, ST101 FROM St order by ST101"));
    for (const DataTable::Row &row : table.array)
        names.append(row.at(1).text());
    return names;
}

std::optional<QString> StateDirectory::firstText(const QString &sql, const QString &value) const
{
    if (!m_db)
        return std::nullopt;
    const DataTable table = m_db->query(sql, {value});
    if (table.rowCount() == 0)
        return std::nullopt;
    return table.cell(0, 0).text();
}

std::optional<QString> StateDirectory::nameOfCode(const QString &code) const
{
    return firstText(QStringLiteral("SELECT ST101, ST100 FROM St WHERE ST100 = ?"), code);
}

std::optional<QString> StateDirectory::codeOfName(const QString &name) const
{
    return firstText(QStringLiteral("SELECT ST100, ST101 FROM St WHERE ST101 = ?"), name);
}

std::optional<QString> StateDirectory::codeOf(const QString &codeOrName) const
{
    if (!m_db)
        return std::nullopt;
    const DataTable table = m_db->query(
        QStringLiteral("SELECT ST100 FROM St WHERE ST100 = ?1 COLLATE NOCASE OR ST101 = ?1 COLLATE NOCASE"),
        {codeOrName});
    if (table.rowCount() == 0)
        return std::nullopt;
    return table.cell(0, 0).text();
}

std::optional<DataTable::Row> StateDirectory::stateRow(const QString &name) const
{
    if (!m_db)
        return std::nullopt;
    const DataTable table = m_db->query(QStringLiteral("SELECT * FROM St WHERE ST101 = ?"), {name});
    if (table.rowCount() == 0)
        return std::nullopt;
    return table.array.front();
}

QStringList StateDirectory::counties(const QString &code) const
{
    QStringList items;
    if (!m_db)
        return items;
    // The table name comes from this fixed pair, never from the caller's text.
    QString sql;
    if (code == QLatin1String("IN"))
        sql = QStringLiteral("SELECT P104, P103 FROM [IN] order by P104");
    else if (code == QLatin1String("MD"))
        sql = QStringLiteral("SELECT P104, P103 FROM [MD] order by P104");
    else
        return items;
    for (const DataTable::Row &row : m_db->query(sql).array)
        items.append(row.at(0).text());
    return items;
}

bool withStateDirectory(const std::function<void(const StateDirectory &directory)> &work)
{
    const auto taxes = CompanyConnections::taxTables();
    try {
        work(StateDirectory(taxes.get()));
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        return false;
    }
    return true;
}
