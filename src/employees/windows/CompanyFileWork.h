// withCompanyFile: one operation of an employee window on the current company file, with the message when it fails.
#pragma once

#include <QString>

#include <functional>

class SQLiteDatabase;
class SQLiteError;

// Runs `work` on the current company's connection. False, after the
// user has been told, when the file does not open or the work throws
// SQLiteError (then the console gets the error and the alert says `failure`
// and why, "The employee is not saved: ...").
bool withCompanyFile(const QString &failure, const std::function<void(const SQLiteDatabase &db)> &work);

// Tells the console and the user of a failed operation, as withCompanyFile does.
void tellCompanyFileFailure(const QString &failure, const SQLiteError &error);
