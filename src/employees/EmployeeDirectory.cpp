/*
 * Runs the SQL that lists, looks up, counts and deletes employees, keeping no state between calls:
 * T103 holds the employees and T105 their pay rows, tied to them by the SSN text alone.
 */
#include "employees/EmployeeDirectory.h"

#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

namespace EmployeeDirectory {

std::unique_ptr<SQLiteReader> allEmployees(std::shared_ptr<const SQLiteDatabase> db)
{
    return std::make_unique<SQLiteReader>(std::move(db), QStringLiteral("SELECT * FROM T103 order by LName"));
}

bool ssnExists(const SQLiteDatabase &db, const QString &ssn)
{
    return db.query(QStringLiteral("SELECT EID FROM T103 WHERE SSN = ?"), {ssn}).rowCount() > 0;
}

QStringList storedSsns(const SQLiteDatabase &db)
{
    QStringList ssns;
    for (const DataTable::Row &row : db.query(QStringLiteral("SELECT SSN FROM T103")).array)
        ssns.append(row.front().text());
    return ssns;
}

bool hasManualRows(const SQLiteDatabase &db, const QString &ssn)
{
    return db.query(QStringLiteral("SELECT * FROM T105 WHERE SSN = ? AND S127 = 'Manual'"), {ssn}).rowCount() > 0;
}

int savedPaycheckCount(const SQLiteDatabase &db, const QString &ssn)
{
    // IFNULL makes a NULL S127 count as a paycheck; a bare NULL <> 'Manual' is NULL in SQL, and
    // the row would drop out.
    return int(
        db.query(QStringLiteral("SELECT COUNT(*) FROM T105 WHERE SSN = ? AND IFNULL(S127, '') <> 'Manual'"), {ssn})
            .cell(0, 0)
            .toInteger());
}

bool removeEmployee(const SQLiteDatabase &db, qint64 eid, const QString &ssn)
{
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM T103 WHERE EID = ? AND SSN = ?"), {eid, ssn});
    // Asked before the second DELETE replaces the count. Returning here skips the commit, so T105
    // keeps its rows.
    if (db.changes() == 0)
        return false;
    db.execute(QStringLiteral("DELETE FROM T105 WHERE SSN = ?"), {ssn});
    transaction.commit();
    return true;
}

} // namespace EmployeeDirectory
