// StateTaxArithmetic: the state withholding rules over plain weekly numbers, in single precision.
#pragma once

#include <QString>

// Every amount here is weekly: the tables' annual figures divided by their
// divisor (52), per-period figures times the periods-per-week factor. A tax
// is turned back into the pay period's amount by dividing by that factor.
namespace StateTaxArithmetic {

// The parameters of a TR3 row, converted: amounts weekly, percentages as
// stored. A missing row is the default: divisor 1 and nothing else.
struct Parameters {
    float divisor = 1.0f;         // N
    float exemption1 = 0.0f;      // A: per allowance of the first count
    float exemption2 = 0.0f;      // B: per allowance of the second count
    float credit = 0.0f;          // tax credit per first-count allowance
    float standard1 = 0.0f;       // SD1
    float standard2 = 0.0f;       // SD2
    float wagePercent = 0.0f;     // percent of wages deductible
    float wageCap = 0.0f;         // its cap (applies when above 0)
    float wageFloor = 0.0f;       // its floor
    float federalPercent = 0.0f;  // percent of federal income tax deductible
    float federalCap = 0.0f;
    float ssPercent = 0.0f;       // percent of social security tax deductible
    float ssCap = 0.0f;
    float medicarePercent = 0.0f; // percent of Medicare tax deductible
    float medicareCap = 0.0f;
    float minimumTax = 0.0f;      // a tax below it becomes 0
    float lowIncome = 0.0f;       // a taxable wage below it pays nothing
    bool roundsToDollars = false; // the tax of the period is rounded to whole dollars
};

// A bracket row, converted: lower bound and base tax weekly, rate in percent.
struct Bracket {
    float divisor = 1.0f;   // G
    float lowerBound = 0.0f;
    float baseTax = 0.0f;
    float ratePercent = 0.0f;
};

// The weekly taxes of this paycheck that states let the employee deduct.
struct WeeklyTaxes {
    float federal = 0.0f;
    float socialSecurity = 0.0f;
    float medicare = 0.0f;
};

// The four percentage deductions of a TR3 row (wages, federal income tax,
// social security, Medicare), each with its cap and the wage floor.
struct Deductions {
    float wages = 0.0f;
    float federal = 0.0f;
    float socialSecurity = 0.0f;
    float medicare = 0.0f;
};
Deductions percentageDeductions(const Parameters &p, float weeklyGross, const WeeklyTaxes &taxes);

// The generic weekly taxable wage of a state (the states of the bracket
// tables, AR, UT and MD): deductions, standard deductions and exemptions by
// the state's own variant. The result may be negative.
float genericTaxableWage(const QString &state, const QString &status, const Parameters &p, float weeklyGross,
                         const Deductions &d, float allowances1, float allowances2);

// Missouri (Form 4282, 2023): no federal-tax deduction; the first allowance
// is worth A, each further one B.
float missouriTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float allowances1);

// Alabama (withholding tax tables 2023): the standard deduction and the
// dependent exemption come from wage-banded tables, the personal exemption once.
float alabamaTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float standard,
                         float dependentExemption, float allowances1);

// Indiana (Departmental Notice 1, 2023): personal, dependent and adopted
// dependent exemptions; adoptedExemption is annual.
float indianaTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float allowances1,
                         float allowances2, float allowances3, float adoptedExemption);

// Maine's phase-out of the standard deduction (Maine Revenue Services,
// withholding tables 2023): the part of the deduction lost at this wage,
// weekly; never more than the deduction itself.
float maineAddBack(const QString &status, float weeklyGross, float divisor);

// Wisconsin's standard deduction by annual wage (Pub W-166, 2023), annual.
float wisconsinStandardDeduction(const QString &status, float annualWage);

// The period's tax from a bracket row: rate over the lower bound plus the
// base, less the allowance credits, divided by the periods-per-week factor.
float bracketAmount(const Bracket &b, float x, float credit, float allowances1, float factor);

// Whole dollars, halves away from zero.
float roundToDollars(float amount);

// The generic tail of a tax step: rounding, the minimum tax and the
// low-income threshold, then at least 0. For CA the threshold is compared
// with the wage plus its standard deduction (DE 44 low-income exemption).
float finishTax(float tax, const Parameters &p, float x, bool californiaThreshold);

// Arkansas (withholding tax formula, June 2023): the annual tax of the bracket
// rounded to whole dollars, less the exemption credits; then finishTax.
float arkansasTax(const Bracket &b, const Parameters &p, float x, float allowances1, float factor);

// Utah (Pub 14, June 2023): rate × wage less the base allowance, which is
// phased out by 1.3% of the wage above the threshold.
float utahTax(const QString &status, float ratePercent, const Parameters &p, float x, float allowances1,
              float factor);

// Maryland (Employer Withholding Guide 2023): the state bracket plus the
// county rate on the whole taxable wage.
float marylandTax(const Bracket &b, float countyPercent, bool roundsToDollars, float threshold, float x,
                  float factor);

// Indiana (Departmental Notice 1, 2023): state and county rates on the wage.
float indianaTax(float ratePercent, bool roundsToDollars, float x, float factor);

// Massachusetts (Circular M, 2023) parameters of TR4, weekly.
struct MassachusettsParameters {
    float perAllowance = 0.0f;
    float once = 0.0f;            // subtracted once when there is an allowance
    float perAllowance2 = 0.0f;
    float standard = 0.0f;
    float lowIncome = 0.0f;       // no withholding at or below this weekly gross
    bool roundsToDollars = false;
};

// The social security and Medicare deduction: the period's taxes, weekly, up
// to 2,000 a year (Circular M): at most 2000/52 a week, and never more than
// what the year so far leaves of the 2,000.
float massachusettsFicaDeduction(float ssTax, float medicare, float ssTaxYTD, float medicareYTD, float factor);

float massachusettsTaxableWage(const MassachusettsParameters &p, float weeklyGross, float ficaDeduction,
                               float allowances1, float allowances2);

float massachusettsTax(const MassachusettsParameters &p, const Bracket &b, float x, float weeklyGross,
                       float factor);

// Connecticut (Circular CT, 2023): the bracket tax plus the phase-out add-back
// and the recapture, times (1 − the personal credit decimal).
float connecticutTax(const Bracket &b, float addBack, float recapture, float creditFraction, float x,
                     float factor);

// Oregon (150-206-436, 2023).
float oregonTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float federalCap,
                        float allowances1, float allowances2);

// The allowance count after the loss of the credits at high wages.
float oregonAllowances(const QString &status, float weeklyGross, float allowances1);

float oregonTax(const Bracket &b, const Parameters &p, float x, float allowances1, float factor);

// Louisiana (R-1306, 2023 rates 1.85%, 3.5%, 4.25%): the schedule chosen by
// the personal exemptions, the exemption credit at the schedule's rates.
float louisianaTax(float weeklyGross, float allowances1, float allowances2, float factor);

// Nebraska (Circular EN, 2023): a tax below 1.5% of the wages is raised to
// half the reference tax when that is more.
float nebraskaMinimum(float tax, float weeklyGross, float referenceTax, float factor);

} // namespace StateTaxArithmetic
