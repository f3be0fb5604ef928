#include "checkwriter/CheckCategories.h"

#include "checks/Functions.h"
#include "store/SQLiteTransaction.h"

namespace CheckCategories {

namespace {

std::vector<Category> categories(const DataTable &table)
{
    std::vector<Category> list;
    list.reserve(table.array.size());
    for (const DataTable::Row &row : table.array)
        list.push_back({Functions::Cells::wholeNumber(row, 0), Functions::Cells::text(row, 1)});
    return list;
}

} // namespace

std::vector<Category> stored(const SQLiteDatabase &db)
{
    return categories(db.query(QStringLiteral("SELECT * FROM T111")));
}

std::vector<Category> byName(const SQLiteDatabase &db)
{
    return categories(db.query(QStringLiteral("select * from T111 ORDER by Field1")));
}

qint64 nextId(const SQLiteDatabase &db)
{
    const DataTable table = db.query(QStringLiteral("Select id from t111 order by id desc limit 1"));
    return table.array.empty() ? 1 : Functions::Cells::wholeNumber(table.array.front(), 0) + 1;
}

qint64 add(const SQLiteDatabase &db, const QString &name)
{
    SQLiteTransaction transaction(db);
    const qint64 id = nextId(db);
    db.execute(QStringLiteral("INSERT INTO T111 (id, Field1) VALUES (?, ?)"), {id, name});
    transaction.commit();
    return id;
}

void rename(const SQLiteDatabase &db, qint64 id, const QString &name)
{
    db.execute(QStringLiteral("UPDATE T111 SET Field1 = ? WHERE id = ?"), {name, id});
}

void remove(const SQLiteDatabase &db, qint64 id)
{
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM T111 WHERE ID = ?"), {id});
    db.execute(QStringLiteral("UPDATE T104 SET ExField2 = 0 WHERE ExField2 = ?"), {id});
    transaction.commit();
}

} // namespace CheckCategories
