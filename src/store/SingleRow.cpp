#include "store/SingleRow.h"

#include "store/SQLiteError.h"

namespace SingleRowReading {

std::optional<DataTable::Row> find(const SQLiteDatabase &db, const char *table)
{
    DataTable rows = db.query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(QLatin1String(table)));
    if (rows.array.empty())
        return std::nullopt;
    return std::move(rows.array.front());
}

void missing(const char *row)
{
    throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("the company file holds no %1").arg(QLatin1String(row)));
}

} // namespace SingleRowReading
