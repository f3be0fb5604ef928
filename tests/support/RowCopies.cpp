#include "support/RowCopies.h"

#include "store/SQLiteTransaction.h"

#include <QStringList>

namespace RowCopies {

void copy(const SQLiteDatabase &db, const QString &table, const QString &key, qint64 sourceKey, int count,
          const std::map<QString, QString> &expressions)
{
    QStringList columns;
    QStringList values;
    for (const DataTable::Row &row : db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)).array) {
        const QString column = row.at(1).text();
        if (column == key)
            continue;
        columns << column;
        const auto expression = expressions.find(column);
        values << (expression != expressions.end() ? expression->second : QStringLiteral("source.") + column);
    }
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "INSERT INTO %1 (%2) SELECT %3 FROM n, %1 AS source WHERE source.%4 = ?")
                   .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), key),
               {count - 1, sourceKey});
    transaction.commit();
}

} // namespace RowCopies
