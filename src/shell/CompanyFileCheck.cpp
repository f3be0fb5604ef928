#include "shell/CompanyFileCheck.h"

#include "store/CompanyDatabase.h"
#include "store/SQLiteDatabase.h"

#include <QFileInfo>
#include <QSet>

bool CompanyFileCheck::isCompanyDatabase(const QString &path)
{
    // A folder would open as an empty database; it is no company file.
    if (!QFileInfo(path).isFile())
        return false;
    const std::unique_ptr<SQLiteDatabase> db = openDatabase(path);
    return db && holdsCompanyTables(*db);
}

bool CompanyFileCheck::holdsCompanyTables(const SQLiteDatabase &db)
{
    // A file that is not a database opens all the same; its first statement fails.
    DataTable tables;
    try {
        tables = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    } catch (const SQLiteError &) {
        return false;
    }
    QSet<QString> names;
    for (const DataTable::Row &row : tables.array)
        names.insert(row.at(0).text().toUpper());
    return names.contains(QStringLiteral("T100")) && names.contains(QStringLiteral("T101"))
        && names.contains(QStringLiteral("T103"));
}
