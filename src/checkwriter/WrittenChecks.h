// WrittenChecks: the check writer's checks in T104 and the check-number sequence they share with paychecks.
#pragma once

#include "checks/Check.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteReader.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Every function throws SQLiteError when a statement fails. Dates are kept in
// CheckDate as "yyyyMMdd" text, so text order is date order.
namespace WrittenChecks {

// The rows of the checks dated on or after `from`, the most recently entered
// first, for Functions::checkFromCheckRow.
std::unique_ptr<SQLiteReader> checksSince(std::shared_ptr<const SQLiteDatabase> db, const QDate &from);

// The checks dated from `from` to `to`, both included, the most recently entered first.
std::vector<Check> checksBetween(const SQLiteDatabase &db, const QDate &from, const QDate &to);

// The check of that CheckID; nothing when there is none.
std::optional<Check> find(const SQLiteDatabase &db, qint64 checkId);

// The distinct payees in byte order: one list, the count and the items alike.
std::vector<QString> payees(const SQLiteDatabase &db);

// The first stored check to exactly that payee, whose address the editor offers again.
std::optional<Check> firstCheckToPayee(const SQLiteDatabase &db, const QString &payee);

// T100's CurrentCheckNo; 0 when the row or a whole number is missing.
qint64 currentCheckNumber(const SQLiteDatabase &db);

// One more than the highest CheckID; 2 in an empty table, as stored files expect.
qint64 nextCheckId(const SQLiteDatabase &db);

// Inserts the check under a new CheckID and sets CurrentCheckNo to its number
// + 1, in one transaction: both happen or neither. Returns the new CheckID.
qint64 insertNew(const SQLiteDatabase &db, const Check &check);

// Rewrites the row of the check's serial number; false when no row has it
// (the check was deleted meanwhile), so that nothing is taken as saved.
bool update(const SQLiteDatabase &db, const Check &check);

// Deletes the checks of those serial numbers, in one statement.
void remove(const SQLiteDatabase &db, const std::vector<qint64> &checkIds);

} // namespace WrittenChecks
