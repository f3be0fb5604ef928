// EmployeeSummary: each employee's gross pay, net pay, FUTA and SUTA over a period, with their totals.
#pragma once

#include "reports/ReportPeriod.h"

#include <QString>

#include <vector>

class SQLiteDatabase;

struct EmployeeSummary {
    struct Line {
        QString firstName;
        QString lastName;
        QString ssn;
        double grossPay = 0;
        double netPay = 0;
        double futa = 0;
        double suta = 0;
    };

    std::vector<Line> lines; // one per SSN and name, in the order the grouping gives
    Line total;              // the four sums of the lines (names empty)

    // Throws SQLiteError when the paychecks cannot be read.
    static EmployeeSummary read(const SQLiteDatabase &db, const ReportPeriod &period);
};
