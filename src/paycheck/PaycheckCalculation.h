// PaycheckCalculation: one working row's earnings, taxes, deductions and net pay, through PayrollCalcs.
#pragma once

#include "paycheck/YearToDateCaches.h"
#include "store/DataTable.h"

#include <QDateTime>
#include <QString>

class SQLiteDatabase;

// What the calculation reads besides the working row.
struct PaycheckCalculationInputs {
    QDateTime payrollDate;  // check date (dtpPayrollDate)
    QString futaRateText;   // T101 ExtraText2, percent
    bool manualTax = false; // taxes as typed (ckManualInput)
    QString repaymentText;  // deferred social security repaid on this check (txtSSPayback)
};

namespace PaycheckCalculation {

// Computes the row (earnings, gross, deductions, taxes unless typed by hand,
// taxable wages, net pay, accruals), writes the results into its cells and
// returns the year-to-date figures of the saved paychecks. Every tax is
// figured from the tax tables' year (taxTableYear), whatever the pay date; the
// year-to-date sums are those of the paychecks paid in the pay date's year up
// to it, whatever the company's date basis. The year-to-date
// sums leave out a saved paycheck of the same employee and pay-period end day:
// saving this one would replace it, so it must not count against wage bases,
// limits and caps.
// The company and tax-table connections may be null (no such file: no-row
// figures); a failed read throws SQLiteError and leaves the row half done.
YearToDateCaches calculate(const SQLiteDatabase *companyDatabase, const SQLiteDatabase *taxDatabase,
                           DataTable::Row &row, const PaycheckCalculationInputs &inputs);

} // namespace PaycheckCalculation
