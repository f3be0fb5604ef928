#include "checks/CompanyFile.h"

#include "store/CompanyConnections.h"
#include "store/Globals.h"

std::shared_ptr<const SQLiteDatabase> currentCompanyFile()
{
    auto db = CompanyConnections::company();
    if (!db)
        throw SQLiteError(SQLiteError::Kind::OpenDatabase,
                          QStringLiteral("The company file %1 cannot be opened.").arg(currentDatabasePath()));
    return db;
}
