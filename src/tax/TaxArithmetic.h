// TaxArithmetic: the rule of each payroll tax over plain numbers, in single precision.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace TaxArithmetic {

// One federal withholding bracket row (TR2): tax at the lower bound (G103),
// rate in percent above it (G104) and the exclusive lower bound (G101).
struct Bracket {
    float baseTax = 0.0f;
    float ratePercent = 0.0f;
    float lowerBound = 0.0f;
    bool found = false;
};

// A tax with a yearly ceiling of ceilingWages × rate: social security and its
// employer share (Pub 15 (2023), sec. 9: 6.2% up to the 160,200 wage base),
// FUTA (Form 940 instructions 2023: 6.0% less the credit, first 7,000) and SUTA.
// Takes only what is left below the ceiling; rounded to cents, at least 0.
float cappedTax(float rate, float ceilingWages, float taxSoFar, float wages);

// Social security wages of this check: FICA wages up to what is left below
// the wage base (Pub 15 (2023), sec. 9); rounded to cents.
float socialSecurityWages(float ficaWages, float wagesSoFar, float wageBase);

// Medicare (Pub 15 (2023), sec. 9: 1.45%, no wage base); rounded to cents.
float medicareTax(float rate, float wages);

// Additional Medicare tax: 0.9% of the wages above 200,000 paid in the year,
// whatever the filing status (Pub 15 (2023), sec. 9: the employer's rule);
// rounded to cents.
float additionalMedicareTax(float wages, float wagesSoFar);

// Federal income tax withholding takes its single-precision inputs and gives a
// single-precision result, but works in double precision in between: on
// single-precision intermediates the bracket formula misses the published
// answers by a cent on annual wages of about 240,000 and above.

// Form W-4 2019 or earlier (Pub 15-T (2023), Worksheet 1A): the wage of the
// period less the allowances.
double allowanceAdjustedWage(float wages, float allowances, float allowanceValue);

// Form W-4 2020 or later (Pub 15-T (2023), Worksheet 1A, steps 1a-1l) per
// period: other income and wages, less the standard amount and deductions,
// each annual amount scaled by the pay-period fraction.
double w4AdjustedWage(float fraction, float otherIncome, float wages, float standardAmount,
                      float deductions);

// Annual standard amount of a 2020 W-4: 0 with the Step 2 box ticked, else
// 12,900 married filing jointly ("M") and 8,600 for any other status.
float standardAmount(const QString &statusLetter, bool twoJobs);

// The TR2 status key: "S", "M" or "H" (empty counts as "S"); with the
// Step 2 box "WS", "WM" or, for any other letter, "WH".
QString bracketKey(const QString &statusLetter, bool twoJobs);

// The extra withholding alone (exempt employee, or no wage above 0); at
// least 0, rounded to cents.
float extraOnly(float extra);

// 2019-or-earlier W-4: extra + bracket tax of the adjusted wage w (only the
// extra when no bracket row matched); at least 0, rounded to cents.
float allowanceMethodTax(float extra, const Bracket &bracket, double w);

// 2020-or-later W-4: the bracket tax of w less the period's Step 3 amount,
// floored at 0, plus the extra; then at least 0, rounded to cents (the Step 3
// credit never reduces the extra withholding, Pub 15-T (2023) Worksheet 1A).
float w4MethodTax(float extra, const Bracket &bracket, double w, float fraction, float dependents);

// A deduction with an annual limit (0 or less: none): what is left of the
// limit, the input otherwise; at least 0, rounded to cents.
float limitedDeduction(float input, float annualLimit, float takenSoFar);

// The input of a percentage deduction as an amount: percent of gross.
float percentOfGross(float percent, float gross);

// Gross less the deductions that reduce these wages (reduces[k] stands for
// deduction k + 1; entries after the seventh change nothing); at least 0,
// rounded to cents.
float taxableWages(float gross, const std::array<float, 7> &deductions, const std::vector<bool> &reduces);

// Hours accrued by a check under a yearly cap: rate × hours up to what is left
// below the cap (a cap of 0 accrues nothing); rounded to hundredths.
float hoursAccrued(float rate, float hoursWorked, float accruedSoFar, float cap);

} // namespace TaxArithmetic
