// TaxArithmetic: the rule of each payroll tax over plain numbers, worked out exactly and rounded once.
#pragma once

#include "tax/Exact.h"

#include <QString>

#include <array>
#include <vector>

// Every rule takes the exact decimals of its inputs (Exact::of for a figure,
// Exact::ofText for a table or year-to-date cell) and rounds its result once,
// halves away from zero, to a money figure (tax/Money.h).
namespace TaxArithmetic {

// FUTA is paid on the first 7,000 of each employee's wages in the year
// (Form 940 instructions, 2023).
inline constexpr double futaWageBase = 7000.0;

// California's Employment Training Tax: 0.1% of the first 7,000 of each
// employee's wages in the year (EDD, DE 44 California Employer's Guide, 2023).
inline constexpr double californiaEttRatePercent = 0.1;
inline constexpr double californiaEttWageLimit = 7000.0;

// One federal withholding bracket row (TR2), per pay period as stored: tax at
// the lower bound (G103), rate in percent above it (G104) and the lower bound
// (G101).
struct Bracket {
    Exact baseTax;
    Exact ratePercent;
    Exact lowerBound;
    bool found = false;
};

// A tax with a yearly ceiling of ceilingWages × rate: social security and its
// employer share (Pub 15 (2023), sec. 9: 6.2% up to the 160,200 wage base).
// Takes only what is left below the ceiling; rounded to cents, at least 0.
double cappedTax(const Exact &rate, const Exact &ceilingWages, const Exact &taxSoFar, const Exact &wages);

// FUTA (Form 940 instructions 2023: 6.0% less the credit, on the first 7,000
// of each employee's FUTA wages in the year) and SUTA (the state's rate up to
// its wage limit): the rate on what is left of this check's wages below the
// limit once the year's earlier wages are counted, so that a rate changed
// during the year still taxes each wage once; rounded to cents, at least 0.
double unemploymentTax(const Exact &rate, const Exact &wageLimit, const Exact &wagesSoFar, const Exact &wages);

// Social security wages of this check: FICA wages up to what is left below
// the wage base (Pub 15 (2023), sec. 9); rounded to cents.
double socialSecurityWages(const Exact &ficaWages, const Exact &wagesSoFar, const Exact &wageBase);

// Medicare (Pub 15 (2023), sec. 9: 1.45%, no wage base); rounded to cents.
double medicareTax(const Exact &rate, const Exact &wages);

// Additional Medicare tax: 0.9% of the wages above 200,000 paid in the year,
// whatever the filing status (Pub 15 (2023), sec. 9: the employer's rule);
// rounded to cents.
double additionalMedicareTax(const Exact &wages, const Exact &wagesSoFar);

// --- Federal income tax: Pub 15-T (2023), Worksheet 1A, percentage method for
// automated payroll systems, on the Adjusted Annual Wage Amount ---

// TR2 and TR1 hold the publication's annual figures divided by the pay
// periods of their frequency; times the periods and rounded to cents they are
// the published figures again (16,250.00 from 16250 / 52).
Exact annualFigure(const Exact &perPeriod, int periods);

// Form W-4 2019 or earlier: wages × periods less the allowances at their
// annual value (4,300 in 2023).
Exact allowanceAdjustedAnnualWage(const Exact &wages, int periods, const Exact &allowances,
                                  const Exact &allowancePerPeriod);

// Form W-4 2020 or later (steps 1a to 1l): wages × periods plus Step 4(a),
// less the standard amount and Step 4(b).
Exact w4AdjustedAnnualWage(const Exact &wages, int periods, const Exact &otherIncome, const Exact &standardAmount,
                           const Exact &deductions);

// The per-period wage a TR2 bracket is looked up by: the annual wage ÷ periods.
double perPeriodWage(const Exact &annualWage, int periods);

// Annual standard amount of a 2020 W-4: 0 with the Step 2 box ticked, else
// 12,900 married filing jointly ("M") and 8,600 for any other status.
Exact standardAmount(const QString &statusLetter, bool twoJobs);

// The TR2 status key: "S", "M" or "H" (empty counts as "S"); with the
// Step 2 box "WS", "WM" or, for any other letter, "WH".
QString bracketKey(const QString &statusLetter, bool twoJobs);

// The extra withholding alone (exempt employee, or no wage above 0); at
// least 0, rounded to cents.
double extraOnly(const Exact &extra);

// 2019-or-earlier W-4: the annual bracket tax of the adjusted annual wage ÷
// periods, plus the extra (only the extra when no bracket row matched); at
// least 0, rounded to cents.
double allowanceMethodTax(const Exact &extra, const Bracket &bracket, const Exact &annualWage, int periods);

// 2020-or-later W-4: the annual bracket tax less the Step 3 amount, ÷ periods,
// floored at 0, plus the extra; then at least 0, rounded to cents (the Step 3
// credit never reduces the extra withholding).
double w4MethodTax(const Exact &extra, const Bracket &bracket, const Exact &annualWage, int periods,
                   const Exact &dependents);

// --- Deductions, taxable wages, accruals ---

// A deduction with an annual limit (0 or less: none): what is left of the
// limit, the input otherwise; at least 0, rounded to cents.
double limitedDeduction(const Exact &input, const Exact &annualLimit, const Exact &takenSoFar);

// The input of a percentage deduction as an amount: percent of gross.
Exact percentOfGross(const Exact &percent, const Exact &gross);

// Gross less the deductions that reduce these wages (reduces[k] stands for
// deduction k + 1; entries after the seventh change nothing); at least 0,
// rounded to cents.
double taxableWages(const Exact &gross, const std::array<double, 7> &deductions, const std::vector<bool> &reduces);

// Hours accrued by a check under a yearly cap: rate × hours up to what is left
// below the cap (a cap of 0 accrues nothing); rounded to hundredths.
double hoursAccrued(const Exact &rate, const Exact &hoursWorked, const Exact &accruedSoFar, const Exact &cap);

} // namespace TaxArithmetic
