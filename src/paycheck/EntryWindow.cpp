#include "paycheck/EntryWindow.h"

#include "platform/Console.h"
#include "store/Globals.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"

#include <QTimer>
#include <QWidget>

void EntryWindow::closeWithMessage(QWidget *window, const QString &message, const QString &information)
{
    showAlert(message, information);
    QTimer::singleShot(0, window, [window] { window->close(); });
}

void EntryWindow::closeForUnopenedCompanyFile(QWidget *window)
{
    closeWithMessage(window, QStringLiteral("Company File Error"),
                     QStringLiteral("The company file %1 could not be opened.").arg(currentDatabasePath()));
}

void EntryWindow::closeForUnusableCompanyFile(QWidget *window, const SQLiteError &error, const QString &what)
{
    Console::print(error.describe());
    closeWithMessage(window, QStringLiteral("Company File Error"),
                     QStringLiteral("%1 cannot be prepared: %2. If another program is using the company file, "
                                    "close it and open this window again.")
                         .arg(what, error.message()));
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
    closeWithMessage(window, QStringLiteral("No Active Employee"),
                     QStringLiteral("There is no active employee. Please add employee!"));
}
