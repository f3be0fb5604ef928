// Form941Paychecks: the sums of a quarter's saved paychecks that the return is made from.
#pragma once

#include "forms/941/Form941Period.h"
#include "forms/FormCents.h"

#include <QDate>
#include <QString>

#include <vector>

class SQLiteDatabase;

// Every paycheck row of T105 paid in the quarter (DateSubmitted, whatever the
// company's date basis: the IRS counts wages when paid) counts, manual
// year-to-date rows included. Sums are taken by SQL in double precision from
// the stored figures and rounded to cents once. Every function throws
// SQLiteError when a statement fails.
namespace Form941Paychecks {

using FormCents::Cents;

struct QuarterSums {
    Cents wages = 0;               // S119, federal taxable wages (line 2)
    Cents socialSecurityWages = 0; // S121
    Cents medicareWages = 0;       // S120 (line 5c)
    Cents incomeTax = 0;           // S111 (line 3)
    Cents socialSecurityTax = 0;   // S109, the employees' share withheld
    Cents medicareTax = 0;         // S110, the employees' share withheld (Additional Medicare included)
    Cents employerSocialSecurity = 0;
    Cents employerMedicare = 0;
    // Over the paychecks that have social security wages:
    Cents wagesWithTips = 0; // S121
    Cents tips = 0;          // S1263, pay item 3, which counts as tips (line 5b)
    int paychecks = 0;       // rows of the quarter
};

QuarterSums quarterSums(const SQLiteDatabase &db, const Form941Period &period);

// Employees (distinct SSNs) with pay for a pay period that includes the day.
int employeesPaidFor(const SQLiteDatabase &db, const QDate &day);

// Medicare wages of the quarter above the 200,000 that each employee's year
// must pass before Additional Medicare tax is withheld, whatever the filing
// status (the employer's withholding rule), added over the employees.
Cents additionalMedicareWages(const SQLiteDatabase &db, const Form941Period &period);

// The taxes of one day's paychecks: income tax withheld and both shares of
// social security and Medicare.
struct DayTaxes {
    QDate day;
    Cents taxes = 0;
};

// One entry per day of the quarter on which wages were paid, in day order.
std::vector<DayTaxes> dailyTaxes(const SQLiteDatabase &db, const Form941Period &period);

} // namespace Form941Paychecks
