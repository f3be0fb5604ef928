// EmployeeDetail: one or all employees' pay, deductions and taxes over a period, and the period's paychecks.
#pragma once

#include "reports/EmployeeTotals.h"
#include "reports/ReportPeriod.h"

#include <QString>

#include <optional>
#include <vector>

class SQLiteDatabase;

struct EmployeeDetail {
    struct Paycheck {
        QString checkNo;
        QString name; // first and last name
        double netPay = 0;
        QString periodStart; // the date and the blank after it
        QString periodEnd;
        QString payDate;
    };

    EmployeeTotals totals;
    std::vector<Paycheck> paychecks;
    double netPayTotal = 0;

    // The paychecks of the period, of every employee or of the one SSN.
    // Throws SQLiteError when they cannot be read.
    static EmployeeDetail read(const SQLiteDatabase &db, const ReportPeriod &period, const std::optional<QString> &ssn);
};
