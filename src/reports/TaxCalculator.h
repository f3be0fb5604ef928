// TaxCalculator: a rate in percent applied to each employee's taxable income of a period, up to a yearly wage limit.
#pragma once

#include "reports/ReportPeriod.h"

#include <QString>

#include <vector>

class SQLiteDatabase;

struct TaxCalculator {
    // The figures of one employee, each to the cent.
    struct Line {
        QString name; // the name on the employee's latest paycheck of the period
        QString ssn;
        double wages = 0;           // taxable income of the period (W)
        double yearToDateWages = 0; // taxable income from 1 January to the period's end (Y)
        double tax = 0;
        double wagesTaxed = 0;
        double wagesOverLimit = 0;
        double yearToDateTax = 0;
    };

    int employeeCount = 0;
    std::vector<Line> lines; // one per SSN, by SSN

    // The tax at `ratePercent` on wages up to `limit` a year (0 or less: no
    // limit). Throws SQLiteError when the paychecks cannot be read.
    static TaxCalculator read(const SQLiteDatabase &db, const ReportPeriod &period, double ratePercent, double limit);

    // The four figures of a line from W, Y, the limit and the rate (a
    // fraction), worked out exactly and rounded to cents once.
    static void compute(Line &line, double limit, double rate);
};
