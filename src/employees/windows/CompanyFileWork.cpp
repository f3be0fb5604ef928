#include "employees/windows/CompanyFileWork.h"

#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"

bool withCompanyFile(const QString &failure, const std::function<void(const SQLiteDatabase &db)> &work)
{
    std::shared_ptr<const SQLiteDatabase> db;
    try {
        db = CompanyConnections::current();
    } catch (const SQLiteError &) {
        showUnopenedCompanyFile();
        return false;
    }
    try {
        work(*db);
    } catch (const SQLiteError &error) {
        tellCompanyFileFailure(failure, error);
        return false;
    }
    return true;
}

void tellCompanyFileFailure(const QString &failure, const SQLiteError &error)
{
    Console::print(error.describe());
    showAlert(QStringLiteral("Failed!"), QStringLiteral("%1: %2.").arg(failure, error.message()));
}
