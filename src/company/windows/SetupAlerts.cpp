/*
 * Gives the setup windows one path from entry to stored value. checkAndSave either turns the entry
 * away through refuse, or runs the caller's save and turns a thrown SQLiteError into an alert. Its
 * callers act only on the returned bool.
 */
#include "company/windows/SetupAlerts.h"

#include "company/SetupProblem.h"
#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"

#include <QWidget>

namespace SetupAlerts {

void refuse(QWidget &window, const SetupProblem &problem)
{
    clearInvalidMarks(window);
    // A problem without an outlet belongs to no single field. If the outlet matches no child, the
    // alert still appears, just without a mark.
    if (QWidget *field = problem.outlet.isEmpty() ? nullptr : window.findChild<QWidget *>(problem.outlet))
        markInvalidField(field, true);
    showAlert(problem.message, problem.information);
}

void showSaveFailure(const QString &what, const SQLiteError &error, const QString &consolePrefix)
{
    Console::print(consolePrefix + error.describe());
    showAlert(QStringLiteral("Failed!"),
              QStringLiteral("%1 is not saved: %2. What you entered is kept; if another program is using the "
                             "company file, close it and save again.")
                  .arg(what, error.message()));
}

bool checkAndSave(QWidget &window, const std::optional<SetupProblem> &problem, const QString &what,
                  const std::function<void(const SQLiteDatabase &db)> &save)
{
    if (problem) {
        refuse(window, *problem);
        return false;
    }
    // Marks from an earlier refusal go before the save, so accepted fields stay unmarked even when
    // the save fails.
    clearInvalidMarks(window);
    try {
        save(*CompanyConnections::current());
    } catch (const SQLiteError &error) {
        showSaveFailure(what, error);
        return false;
    }
    return true;
}

void closeForUnreadCompany(QWidget &window, const SQLiteError &error)
{
    Console::print(error.describe());
    closeWithAlert(&window, QStringLiteral("Company File Error"),
                   QStringLiteral("The company settings cannot be read: %1.").arg(error.message()));
}

} // namespace SetupAlerts
