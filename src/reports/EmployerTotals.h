// EmployerTotals: the employer's wage and tax totals over a set of paychecks, with the tips counted as social security tips.
#pragma once

#include "store/SqlValue.h"

#include <QString>

#include <array>
#include <optional>

class SQLiteDatabase;
struct ReportPeriod;

struct EmployerTotals {
    int employeeCount = 0;          // distinct SSNs
    double taxableIncome = 0;       // wages, tips and other compensation
    double socialSecurityWages = 0; // social security wages less the tips
    double socialSecurityTips = 0;  // pay item 3 of the paychecks with social security wages
    double medicareWages = 0;
    double federalTax = 0;
    double employeeSocialSecurity = 0;
    double employeeMedicare = 0;
    double stateTax = 0;
    double localTax = 0;
    double employerSocialSecurity = 0;
    double employerMedicare = 0;
    double futa = 0;
    double suta = 0;
    std::array<double, 7> deductions{}; // deductions 1 to 7

    // The totals over the T105 rows that meet `condition` (a fixed text whose
    // "?" take `values`). Throws SQLiteError when they cannot be read.
    static EmployerTotals read(const SQLiteDatabase &db, const QString &condition, const SqlParams &values);

    // The totals of the period; of one withholding state's paychecks only when
    // `state` is given.
    static EmployerTotals ofPeriod(const SQLiteDatabase &db, const ReportPeriod &period,
                                   const std::optional<QString> &state = std::nullopt);

    // The totals of a calendar year (its four digits).
    static EmployerTotals ofYear(const SQLiteDatabase &db, const QString &year);
};
