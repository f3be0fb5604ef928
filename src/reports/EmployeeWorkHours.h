// EmployeeWorkHours: each employee's taxable income, net pay and hours over a period, with the running total of hours.
#pragma once

#include "reports/ReportPeriod.h"

#include <QString>

#include <vector>

class SQLiteDatabase;

struct EmployeeWorkHours {
    struct Line {
        QString name; // first and last name, from one of the period's paychecks
        QString ssn;
        double taxableIncome = 0;
        double netPay = 0;
        double regularHours = 0;
        double overtimeHours = 0;
        double sickHours = 0;
        double vacationHours = 0;
        double runningHours = 0; // the hours of this line and every line before it
    };

    int employeeCount = 0;   // distinct SSNs paid in the period
    std::vector<Line> lines; // one per SSN, by SSN

    // Throws SQLiteError when the paychecks cannot be read.
    static EmployeeWorkHours read(const SQLiteDatabase &db, const ReportPeriod &period);
};
