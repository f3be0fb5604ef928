// EmployeeDetail: one or all employees' pay, deductions and taxes over a period, and the period's paychecks.
#pragma once

#include "reports/ReportPeriod.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class SQLiteDatabase;

struct EmployeeDetail
{
    // A caption and its amount in one of the summary block's slots.
    struct Slot
    {
        QString caption;
        double amount = 0;
    };

    struct Paycheck
    {
        QString checkNo;
        QString name;        // first and last name
        double netPay = 0;
        QString periodStart; // the date and the blank after it
        QString periodEnd;
        QString payDate;
    };

    double salary = 0;
    double hourlyPay = 0;
    std::vector<Slot> wageSlots;       // the enabled wage kinds, then "Total" (gross pay)
    std::vector<Slot> deductionSlots;  // the enabled deductions
    double deductionTotal = 0;
    std::array<double, 5> taxes{};     // federal income, social security, Medicare, state, local
    double taxTotal = 0;
    std::vector<Paycheck> paychecks;
    double netPayTotal = 0;

    // The paychecks of the period, of every employee or of the one SSN.
    // Throws SQLiteError when they cannot be read.
    static EmployeeDetail read(const SQLiteDatabase &db, const ReportPeriod &period,
                               const std::optional<QString> &ssn);
};
