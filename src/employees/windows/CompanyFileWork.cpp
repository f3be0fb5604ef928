#include "employees/windows/CompanyFileWork.h"

#include "platform/Console.h"
#include "store/CompanyDatabase.h"
#include "store/Globals.h"
#include "widgets/Alerts.h"

bool withCompanyFile(const QString &failure, const std::function<void(const SQLiteDatabase &db)> &work)
{
    const std::unique_ptr<SQLiteDatabase> db = openDatabase(currentDatabasePath());
    if (!db) {
        showUnopenedCompanyFile();
        return false;
    }
    try {
        work(*db);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        showAlert(QStringLiteral("Failed!"), QStringLiteral("%1: %2.").arg(failure, error.message()));
        return false;
    }
    return true;
}
