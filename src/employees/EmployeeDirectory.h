// EmployeeDirectory: the company's employees as the employee list and the wizard read and delete them.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteReader.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace EmployeeDirectory {

// Every T103 row, all columns, by last name.
std::unique_ptr<SQLiteReader> allEmployees(std::shared_ptr<const SQLiteDatabase> db);

// True when an employee of the company has this SSN.
bool ssnExists(const SQLiteDatabase &db, const QString &ssn);

// The SSN of every employee of the company, as stored, in one read.
QStringList storedSsns(const SQLiteDatabase &db);

// True when the employee has a manual year-to-date row in T105.
bool hasManualRows(const SQLiteDatabase &db, const QString &ssn);

// The number of the employee's saved paychecks: the T105 rows of the SSN that
// are not the manual year-to-date row.
int savedPaycheckCount(const SQLiteDatabase &db, const QString &ssn);

// Deletes the employee whose EID and SSN are both as given, with every saved
// paycheck (T105) of that SSN, in one transaction. False, with nothing changed,
// when the company has no such employee (the list shown is not this company's).
// Throws SQLiteError; a failure changes nothing.
bool removeEmployee(const SQLiteDatabase &db, qint64 eid, const QString &ssn);

} // namespace EmployeeDirectory
