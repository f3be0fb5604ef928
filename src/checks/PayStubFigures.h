// PayStubFigures: the texts of one paycheck's pay stub, from its saved row, the company row and the year to date.
#pragma once

#include "store/DataTable.h"

#include <QString>

#include <array>
#include <vector>

class SQLiteDatabase;

struct PayStubFigures {
    // One line of a column: caption, rate and hours (earnings paid by the hour),
    // this check's amount and the year to date.
    struct Row {
        QString caption;
        QString rateAndHours;
        QString amount;
        QString yearToDate;
    };
    // The six places of a line of the header or of the hour lines.
    using Places = std::array<QString, 6>;

    std::array<Places, 4> header; // company, employee, this check's figures, the period and check
    std::vector<Row> earnings;    // the wage kinds and pay items in use
    Row gross;
    bool hoursShown = false; // the paid-time-off and vacation lines
    std::array<Places, 2> hours;
    std::vector<Row> taxes;      // the five taxes
    std::vector<Row> deductions; // the deductions in use
    Row net;
    QString deferredPayBack; // empty: no line
    QString problem;         // why there is no stub, in words for the user; empty when there is one

    // The stub of the saved paycheck `paycheckId` (T105 Id). Its year-to-date
    // figures sum the employee's paychecks of the reference date's year up to
    // that date (the period's end, or the pay date when periods are selected by
    // it), this one included, and the accrual journal of that year. A paycheck
    // that is not there, or whose reference date does not read, gives a problem
    // and no figures. Throws SQLiteError when a read fails.
    static PayStubFigures load(const SQLiteDatabase &company, const DataTable &companyTable, qint64 paycheckId);

    // The figures of a paycheck row in hand (125 cells in the paycheck row's order).
    static PayStubFigures make(const SQLiteDatabase &company, const DataTable &companyTable,
                               const DataTable::Row &paycheck);
};
