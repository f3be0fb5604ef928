// PtoJournal: the paid-time-off and vacation journal (AccrualTimeJournal): its entries, balances and writes.
#pragma once

#include "store/DataTable.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class SQLiteDatabase;

namespace PtoJournal {

// One employee of the journal windows' pop-ups: "First Last (SSN)" and the SSN.
struct EmployeeChoice {
    QString title;
    QString ssn;
};

// Every employee, terminated ones too, by first name.
std::vector<EmployeeChoice> employees(const SQLiteDatabase &db);

// The years offered: every year in which the journal holds an entry of any
// employee, and `currentYear`, newest first, as texts; so an entry dated today
// always has its year in the list.
QStringList yearChoices(const SQLiteDatabase &db, int currentYear);

// Positions of the columns of entries().
enum EntryColumn : int { Id, EmployeeName, Date, TypeDesc, Hours, Memo, EntryColumnCount };

// The employee's entries dated in `year`, by Id.
DataTable entries(const SQLiteDatabase &db, const QString &ssn, int year);

// The hours of one year: accrued by saved paychecks (dated up to a day after
// `now`) and added in the journal, and what is left once the used hours are taken.
struct Balances {
    double ptoHours = 0.0;
    double ptoBalance = 0.0;
    double vacationHours = 0.0;
    double vacationBalance = 0.0;
};
Balances balances(const SQLiteDatabase &db, const QString &ssn, int year, const QDateTime &now);

enum class Leave { PaidTimeOff, Vacation };
enum class Direction { Use, Add };

struct Entry {
    QString ssn;          // the employee's SSN as T103 holds it
    QString employeeName; // the pop-up's title
    Leave leave = Leave::PaidTimeOff;
    Direction direction = Direction::Use;
    double hours = 0.0; // as typed, not negative; Use stores its negation
    QDateTime date;
    QString memo;
};

// Writes the entry with the next Id (one more than the greatest, 1 in an empty
// journal) and returns that Id; quotes in the name and memo become blanks and
// the date is stored on the 24-hour clock. Throws SQLiteError; nothing is written then.
qint64 addEntry(const SQLiteDatabase &db, const Entry &entry);

// Deletes the entry of that Id. Throws SQLiteError.
void deleteEntry(const SQLiteDatabase &db, qint64 id);

} // namespace PtoJournal
