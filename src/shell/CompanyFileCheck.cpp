#include "shell/CompanyFileCheck.h"

#include "store/CompanyDatabase.h"
#include "store/SQLiteDatabase.h"

#include <QFileInfo>
#include <QSet>

std::unique_ptr<SQLiteDatabase> CompanyFileCheck::openCompanyDatabase(const QString &path)
{
    // A folder would open as an empty database; it is no company file.
    if (!QFileInfo(path).isFile())
        return nullptr;
    std::unique_ptr<SQLiteDatabase> db = openDatabase(path);
    if (!db)
        return nullptr;
    // A file that is not a database opens all the same; its first statement fails.
    DataTable tables;
    try {
        tables = db->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    } catch (const SQLiteError &) {
        return nullptr;
    }
    QSet<QString> names;
    for (const DataTable::Row &row : tables.array)
        names.insert(row.at(0).text().toUpper());
    const bool company = names.contains(QStringLiteral("T100")) && names.contains(QStringLiteral("T101"))
                         && names.contains(QStringLiteral("T103"));
    return company ? std::move(db) : nullptr;
}

bool CompanyFileCheck::isCompanyDatabase(const QString &path)
{
    return openCompanyDatabase(path) != nullptr;
}
