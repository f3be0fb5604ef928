#include "shell/CompanySwitcher.h"

#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/CompanyFileCheck.h"
#include "store/CompanyConnections.h"
#include "store/CompanyFileName.h"
#include "store/Preferences.h"

FileOutcome CompanySwitcher::switchTo(Preferences &prefs, const QString &fileName)
{
    // A name the settings file cannot hold would make the file unreadable at the next start.
    if (const QString refusal = CompanyFileName::refusal(fileName); !refusal.isEmpty())
        return FileOutcome::failure(refusal);
    const CompanyLocation chosen{CompanyConnections::folder(), fileName};
    if (!CompanyFileCheck::isCompanyDatabase(chosen.path()))
        return FileOutcome::failure(
            QStringLiteral("The company file %1 could not be opened as a company database.").arg(fileName));
    if (const QString problem = prefs.setDefaultDatabase(fileName); !problem.isEmpty())
        return FileOutcome::failure(problem);
    CompanyConnections::select(chosen);
    NotificationCenter::defaultCenter().post(Notifications::switchDB);
    Console::print(fileName);
    return FileOutcome::success();
}
