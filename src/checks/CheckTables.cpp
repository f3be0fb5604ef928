#include "checks/CheckTables.h"

#include "store/SQLiteDatabase.h"

CheckTables CheckTables::read(const SQLiteDatabase &db, const QString &companyFolder)
{
    return {db.query(QStringLiteral("SELECT * FROM T200 order by ID")), db.query(QStringLiteral("Select * from T100")),
            companyFolder};
}
