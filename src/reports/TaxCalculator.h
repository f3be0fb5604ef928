// TaxCalculator: a rate in percent applied to each employee's taxable income of a period, up to a yearly wage limit.
#pragma once

#include "reports/ReportPeriod.h"

#include <QString>

#include <vector>

class SQLiteDatabase;

struct TaxCalculator
{
    // The figures of one employee, in single precision and unrounded.
    struct Line
    {
        QString name;        // the name on the employee's latest paycheck of the period
        QString ssn;
        float wages = 0;           // taxable income of the period (W)
        float yearToDateWages = 0; // taxable income from 1 January to the period's end (Y)
        float tax = 0;
        float wagesTaxed = 0;
        float wagesOverLimit = 0;
        float yearToDateTax = 0;
    };

    int employeeCount = 0;
    std::vector<Line> lines;   // one per SSN, by SSN

    // The tax at `ratePercent` on wages up to `limit` a year (0 or less: no
    // limit). Throws SQLiteError when the paychecks cannot be read.
    static TaxCalculator read(const SQLiteDatabase &db, const ReportPeriod &period, float ratePercent, float limit);

    // The four figures of a line from W, Y, the limit and the rate.
    static void compute(Line &line, float limit, float rate);
};
