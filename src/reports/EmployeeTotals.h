// EmployeeTotals: the summary block of the employee reports: pay by kind, deductions and withheld taxes over a set of paychecks.
#pragma once

#include "store/SqlValue.h"

#include <QString>

#include <array>
#include <vector>

class SQLiteDatabase;

struct EmployeeTotals {
    // A caption and its amount in one of the block's slots.
    struct Slot {
        QString caption;
        double amount = 0;
    };

    double salary = 0;
    double hourlyPay = 0;
    std::vector<Slot> wageSlots;      // the enabled wage kinds, then "Total" (gross pay)
    std::vector<Slot> deductionSlots; // the enabled deductions
    double deductionTotal = 0;
    std::array<double, 5> taxes{}; // federal income, social security, Medicare, state, local
    double taxTotal = 0;

    // The sums over the T105 rows that meet `condition` (a fixed text whose "?"
    // take `values`), under the company's wage-kind and deduction setup.
    // Throws SQLiteError when they cannot be read.
    static EmployeeTotals read(const SQLiteDatabase &db, const QString &condition, const SqlParams &values);

    // The sums of one employee's paychecks in a calendar year (its four digits).
    static EmployeeTotals ofYear(const SQLiteDatabase &db, const QString &year, const QString &ssn);
};
