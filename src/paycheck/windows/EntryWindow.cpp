/*
 * Words the messages shown when the company file or its content stops a paycheck window. Failed
 * preparation and a missing active employee close the window, while a failed read during
 * calculation only raises an alert.
 */
#include "paycheck/windows/EntryWindow.h"

#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "store/CompanyFileFault.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"

#include <QWidget>

void EntryWindow::closeForUnusableCompanyFile(QWidget *window, const SQLiteError &error, const QString &what)
{
    Console::print(error.describe());
    // A lock, a read-only file or folder and a file of something else each need another remedy.
    const QString advice = CompanyFileFault::advice(error, CompanyConnections::path());
    // With `what` as "The paychecks" and the message "database is locked", this gives "The
    // paychecks cannot be prepared: database is locked."; advice, when there is some, follows
    // after one space.
    const QString failure = QStringLiteral("%1 cannot be prepared: %2.").arg(what, error.message());
    closeWithAlert(window, QStringLiteral("Company File Error"),
                   advice.isEmpty() ? failure : failure + QLatin1Char(' ') + advice);
}

void EntryWindow::reportUnreadCompanyFile(const SQLiteError &error)
{
    Console::print(error.describe());
    showAlert(QStringLiteral("Calculation Error"),
              QStringLiteral("The paycheck cannot be calculated: %1. Nothing is saved. If another program is using "
                             "the company file, close it and calculate again.")
                  .arg(error.message()));
}

void EntryWindow::closeForNoActiveEmployee(QWidget *window)
{
    closeWithAlert(window, QStringLiteral("No Active Employee"),
                   QStringLiteral("There is no active employee. Please add employee!"));
}
