#include "checks/CheckLayoutStore.h"

#include "platform/Bundle.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

namespace {

SqlValue bound(const Cell &cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Integer:
        return cell.toInteger();
    case Cell::Kind::Real:
    case Cell::Kind::Single:
        return cell.text().toDouble();
    case Cell::Kind::Text:
    case Cell::Kind::Other:
        break;
    }
    return cell.text();
}

} // namespace

namespace CheckLayoutStore {

DataTable load(const SQLiteDatabase &db)
{
    return db.query(QStringLiteral("SELECT * FROM T200 order by ID"));
}

void save(const SQLiteDatabase &db, const DataTable &layout, const QString &noDisplayMicr)
{
    if (layout.rowCount() == 0)
        throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("The check layout has no rows to save."));
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("Delete from T200"));
    for (const DataTable::Row &row : layout.array) {
        QString marks;
        SqlParams values;
        for (const Cell &cell : row) {
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            values.push_back(bound(cell));
        }
        db.execute(QStringLiteral("INSERT INTO T200 VALUES (") + marks + QLatin1Char(')'), values);
    }
    db.execute(QStringLiteral("UPDATE T100 SET nodisplaymicr = ?"), {noDisplayMicr});
    transaction.commit();
}

DataTable withDefaults(const DataTable &templateLayout, const DataTable &companyLayout)
{
    DataTable layout = templateLayout;
    for (const DataTable::Row &own : companyLayout.array) {
        const qint64 id = own.empty() ? -1 : own.front().toInteger();
        if (id < firstVoucherRow || id > lastVoucherRow)
            continue;
        for (DataTable::Row &row : layout.array) {
            if (!row.empty() && row.front().toInteger() == id)
                row = own;
        }
    }
    return layout;
}

DataTable restoredDefaults(const DataTable &companyLayout)
{
    const auto templateDb = SQLiteDatabase::open(Bundle::resourcePath(QStringLiteral("Template.db")));
    return withDefaults(load(*templateDb), companyLayout);
}

} // namespace CheckLayoutStore
