#include "employees/PtoJournal.h"

#include "platform/DatePattern.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"
#include "tax/PayrollCalcs.h"

#include <functional>
#include <set>

namespace PtoJournal {

std::vector<EmployeeChoice> employees(const SQLiteDatabase &db)
{
    std::vector<EmployeeChoice> result;
    const DataTable table = db.query(QStringLiteral("SELECT SSN, FName, LName FROM T103 order by FName"));
    for (const DataTable::Row &row : table.array) {
        const QString ssn = row.at(0).text();
        result.push_back(
            {row.at(1).text() + QLatin1Char(' ') + row.at(2).text() + QStringLiteral(" (") + ssn + QLatin1Char(')'),
             ssn});
    }
    return result;
}

QStringList yearChoices(const SQLiteDatabase &db, int currentYear)
{
    // A year as entries() selects it: the stored date's first four characters.
    std::set<int, std::greater<>> years{currentYear};
    for (const DataTable::Row &row :
         db.query(QStringLiteral("SELECT DISTINCT substr(Date, 1, 4) FROM AccrualTimeJournal")).array) {
        bool number = false;
        const int year = row.front().text().toInt(&number);
        if (number && year >= 1000)
            years.insert(year);
    }
    QStringList texts;
    for (const int year : years)
        texts.append(QString::number(year));
    return texts;
}

DataTable entries(const SQLiteDatabase &db, const QString &ssn, int year)
{
    // From the first moment of the year up to, not including, the next year's first
    // day, so an entry of January 1 of the next year is never the year's.
    return db.query(QStringLiteral("SELECT Id, EmployeeName, Date, TypeDesc, Hours, Memo FROM AccrualTimeJournal "
                                   "WHERE Date >= ? AND Date < ? AND SSN = ? order by Id"),
                    {QStringLiteral("%1-01-01").arg(year), QStringLiteral("%1-01-01").arg(year + 1), ssn});
}

Balances balances(const SQLiteDatabase &db, const QString &ssn, int year, const QDateTime &now)
{
    // The hours need no tax tables.
    PayrollCalcs calcs(&db, nullptr);
    calcs.mstrSSN = ssn;
    calcs.mYTDDate = now.addDays(1);
    calcs.mYTDYear = year;
    calcs.mdtPayrollSumsYTD = calcs.queryPayrollSumsYTD();
    calcs.mdtAccuraHoursYTD = calcs.queryAccrualHoursAddedYTD();
    calcs.mdtAccuraHoursUsedYTD = calcs.queryAccrualHoursUsedYTD();
    Balances result;
    result.ptoHours = calcs.ptoHoursAccruedYTD();
    result.ptoBalance = result.ptoHours + calcs.ptoHoursUsedYTD();
    result.vacationHours = calcs.vacationHoursAccruedYTD();
    result.vacationBalance = result.vacationHours + calcs.vacationHoursUsedYTD();
    return result;
}

qint64 addEntry(const SQLiteDatabase &db, const Entry &entry)
{
    SQLiteTransaction transaction(db);
    const DataTable last = db.query(QStringLiteral("SELECT Id FROM AccrualTimeJournal order by Id DESC LIMIT 1"));
    const QString lastId = last.cell(0, 0).text();
    const qint64 id = (lastId.isEmpty() ? 0 : lastId.toLongLong()) + 1;
    const bool vacation = entry.leave == Leave::Vacation;
    // Zero hours stay 0, not -0, so they read as neither added nor used.
    const double hours = entry.direction == Direction::Use && entry.hours != 0.0 ? -entry.hours : entry.hours;
    db.execute(
        QStringLiteral("INSERT INTO AccrualTimeJournal (Id, SSN, EmployeeName, Type, TypeDesc, Hours, Date, Memo) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, entry.ssn, removeQuotes(entry.employeeName), vacation ? "2" : "1",
         vacation ? "Paid Vacation" : "Paid Time Off", hours, DatePattern::formatStored(entry.date),
         removeQuotes(entry.memo)});
    transaction.commit();
    return id;
}

void deleteEntry(const SQLiteDatabase &db, qint64 id)
{
    db.execute(QStringLiteral("DELETE FROM AccrualTimeJournal WHERE Id = ?"), {id});
}

} // namespace PtoJournal
