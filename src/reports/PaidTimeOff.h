// PaidTimeOff: one employee's paid-time-off or vacation movements of a year, from the paychecks and the accrual journal.
#pragma once

#include <QString>

#include <vector>

class SQLiteDatabase;

struct PaidTimeOff {
    enum class Kind { PaidTimeOff, Vacation }; // journal type 1 and 2

    struct Line {
        QString name;        // first and last name, for journal entries and paychecks alike
        QString date;        // as stored
        QString description; // "Manual Adjustment" or "Accrual"
        double hours = 0;
    };

    std::vector<Line> lines; // journal entries and paycheck accruals by date, each entry counted
    double totalHours = 0;

    // The year's accrued hours and balances of both kinds, counted up to the
    // end of tomorrow, as the paycheck window counts them.
    double ptoAccrued = 0;
    double ptoBalance = 0;
    double vacationAccrued = 0;
    double vacationBalance = 0;

    // Throws SQLiteError when the paychecks or the journal cannot be read.
    static PaidTimeOff read(const SQLiteDatabase &db, const QString &ssn, int year, Kind kind);
};
