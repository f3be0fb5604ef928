#include "company/SetupFile.h"

#include "store/CompanyColumns.h"
#include "store/SQLiteTransaction.h"

namespace SetupFile {

DataTable::Row firstRow(const SQLiteDatabase &db, const QString &sql, const QString &what, const SqlParams &parameters)
{
    const DataTable table = db.query(sql, parameters);
    if (table.rowCount() == 0)
        throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("the company file holds no %1").arg(what));
    return table.array.front();
}

void updateRow(const SQLiteDatabase &db, const QString &sql, const SqlParams &parameters, const QString &what)
{
    db.execute(sql, parameters);
    if (db.changes() == 0)
        throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("the company file holds no %1").arg(what));
}

QString updateStatement(const char *table, std::span<const std::string_view> columnNames, std::span<const int> columns,
                        const char *where)
{
    QString sql = QStringLiteral("UPDATE %1 SET ").arg(QLatin1String(table));
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            sql += QLatin1String(", ");
        sql += CompanyColumns::name(columnNames[size_t(columns[i])]) + QLatin1String(" = ?");
    }
    if (*where)
        sql += QLatin1Char(' ') + QLatin1String(where);
    return sql;
}

std::vector<Switch> readSwitches(const SQLiteDatabase &db, const char *table, int count, int enabledColumn,
                                 const QString &items)
{
    const DataTable rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)));
    if (rows.rowCount() < count)
        throw SQLiteError(
            SQLiteError::Kind::Step,
            QStringLiteral("the company file holds %1 of its %2 %3").arg(rows.rowCount()).arg(count).arg(items));
    std::vector<Switch> switches;
    for (int i = 0; i < count; ++i) {
        const DataTable::Row &row = rows.array[size_t(i)];
        switches.push_back({row.at(1).text(), ticked(row.at(size_t(enabledColumn)))});
    }
    return switches;
}

void saveSwitches(const SQLiteDatabase &db, const char *table, std::span<const bool> states, int firstId)
{
    const QString sql = QStringLiteral("UPDATE %1 SET Enabled = ? WHERE ID = ?").arg(QLatin1String(table));
    SQLiteTransaction transaction(db);
    for (int id = firstId; id <= int(states.size()); ++id)
        updateRow(db, sql, {states[size_t(id - 1)] ? 1 : 0, id},
                  QStringLiteral("row %1 of %2").arg(id).arg(QLatin1String(table)));
    transaction.commit();
}

bool ticked(const Cell &cell)
{
    bool isInteger = false;
    const qint64 value = cell.text().toLongLong(&isInteger);
    return isInteger && value != 0;
}

} // namespace SetupFile
