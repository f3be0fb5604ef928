// PaycheckRun: one paycheck worked out by PayrollCalcs in the order of the paycheck calculation.
#pragma once

#include "CompanyFile.h"

#include "store/DataTable.h"
#include "tax/PayrollCalcs.h"

#include <QDateTime>

struct PaycheckFigures {
    float salaryPay = 0, regularPay = 0, overtimePay = 0, sickPay = 0, vacationPay = 0, gross = 0;
    PayrollCalcs::Deductions deductions{};
    float futa = 0, suta = 0;
    float federalWages = 0, stateWages = 0, ficaWages = 0, socialSecurityWages = 0;
    float socialSecurityTax = 0, medicareTax = 0, additionalMedicareTax = 0;
    float federalIncomeTax = 0, stateIncomeTax = 0, employerSocialSecurityTax = 0;
    float net = 0, ptoHours = 0, vacationHours = 0;
};

// Loads a PayrollCalcs for the working row at the calculation date (the year
// of the date is the tax year) and computes every figure of the check, with
// the company's FUTA rate in percent and a FUTA wage limit of 7,000.
PaycheckFigures runPaycheck(const SQLiteDatabase *company, const SQLiteDatabase *taxTables, const DataTable::Row &row,
                            const QDateTime &date, float futaRatePercent, bool leaveOutSamePeriodEnd = false);

// The same on the company file and its tax tables.
inline PaycheckFigures runPaycheck(const CompanyFile &company, const DataTable::Row &row, const QDateTime &date,
                                   float futaRatePercent, bool leaveOutSamePeriodEnd = false)
{
    return runPaycheck(&company.db(), company.taxTables(), row, date, futaRatePercent, leaveOutSamePeriodEnd);
}

// The row with the figures written into their cells, as a saved paycheck holds them.
DataTable::Row withFigures(DataTable::Row row, const PaycheckFigures &figures);
