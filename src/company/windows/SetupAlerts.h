// SetupAlerts: how the company setup windows refuse an entry, report a failed save and give up a window they cannot fill.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class SQLiteDatabase;
class SQLiteError;
struct SetupProblem;

namespace SetupAlerts {

// Clears the marks of the window's fields, marks the problem's field with
// invalidFieldColor and shows the problem's alert.
void refuse(QWidget &window, const SetupProblem &problem);

// "Failed!": `what` ("The company setting") is not saved, and why; the
// entries stay as typed. The error goes to the console too, after `consolePrefix`.
void showSaveFailure(const QString &what, const SQLiteError &error, const QString &consolePrefix = {});

// Refuses the entries with `problem` when there is one (see refuse); else
// clears the marks and runs `save` on the current company file. True when it
// saved; a failed save is shown as showSaveFailure does.
bool checkAndSave(QWidget &window, const std::optional<SetupProblem> &problem, const QString &what,
                  const std::function<void(const SQLiteDatabase &db)> &save);

// The window could not read what it shows: says why, then closes it once the
// event that opened it is done.
void closeForUnreadCompany(QWidget &window, const SQLiteError &error);

} // namespace SetupAlerts
