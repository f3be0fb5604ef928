// ReportPeriod: the first and last day of a report and how its paychecks are selected.
#pragma once

#include "store/SqlValue.h"

#include <QDate>
#include <QString>

#include <optional>

// The choices of a report's period selector: the year list, the quarter and
// month boxes and their lists. With both boxes on, the quarter decides.
struct PeriodChoice {
    int year = 0;
    bool quarterOn = false;
    int quarter = 1; // 1 to 4
    bool monthOn = false;
    int month = 1; // 1 to 12
};

struct ReportPeriod {
    QDate from; // first day, included
    QDate to;   // last day, included

    // The pickers' start values: one calendar month back from today, to today.
    static ReportPeriod monthUpTo(const QDate &today);

    // The quarter or month of the choice; the whole tax year when neither box is on.
    static ReportPeriod ofChoice(const PeriodChoice &choice);

    // "yyyy-MM-dd 00:00:00" of the first day, and of the day after the last day:
    // the period runs from the first bound up to, but not including, the second,
    // so a paycheck stored at the next day's midnight belongs to the next period.
    QString fromText() const;
    QString toText() const;

    // "2023-01-01 - 2023-03-31".
    QString caption() const;

    // The paycheck condition on the period's date column, with the two bounds
    // as its bound values (in this order).
    QString condition() const;
    SqlParams bounds() const { return {fromText(), toText()}; }

    // condition() and bounds(), narrowed to the paychecks whose `column` (a
    // fixed T105 column name) holds `value` when one is given.
    struct Selection {
        QString condition;
        SqlParams values;
    };
    Selection paychecksWhere(const char *column, const std::optional<QString> &value) const;
    // Those of the employee of `ssn` when one is given.
    Selection paychecksOf(const std::optional<QString> &ssn) const { return paychecksWhere("SSN", ssn); }
};

// The paycheck condition of a calendar year on the period's date column; its
// one bound value is the four-digit year as text.
QString yearCondition();
