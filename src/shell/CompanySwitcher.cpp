#include "shell/CompanySwitcher.h"

#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "shell/CompanyFileCheck.h"
#include "store/Globals.h"
#include "store/Preferences.h"

namespace {

constexpr int defaultDatabasePosition = 2;

} // namespace

bool CompanySwitcher::switchTo(Preferences &prefs, const QString &fileName)
{
    const QString key = QStringLiteral("DefaultDatabase");
    const QString path = prefs.getValue(QStringLiteral("DatabaseDir")) + QLatin1Char('/') + fileName;
    if (!CompanyFileCheck::isCompanyDatabase(path))
        return false;
    prefs.setValue(defaultDatabasePosition, key, fileName);
    defaultDatabase = prefs.getValue(key);
    NotificationCenter::defaultCenter().post(QStringLiteral("SwitchDB"));
    Console::print(defaultDatabase);
    return true;
}
