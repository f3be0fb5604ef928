#include "checks/CheckTables.h"

#include "checks/CheckLayoutStore.h"
#include "store/SQLiteDatabase.h"

CheckTables CheckTables::read(const SQLiteDatabase &db, const QString &companyFolder)
{
    return {CheckLayoutStore::load(db), db.query(QStringLiteral("Select * from T100")), companyFolder};
}
