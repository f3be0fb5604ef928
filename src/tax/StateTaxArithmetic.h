// StateTaxArithmetic: the state withholding rules over plain weekly numbers, worked out exactly.
#pragma once

#include "tax/Exact.h"

#include <QString>

// Every amount here is weekly: the tables' annual figures divided by their
// divisor (52), per-period figures times the periods-per-week factor. A tax
// is turned back into the pay period's amount by dividing by that factor.
// The arithmetic is exact (Exact): the tax of the period is rounded to cents
// once, by the creator, so that an exact half cent rounds away from zero.
namespace StateTaxArithmetic {

// The parameters of a TR3 row, converted: amounts weekly, percentages as
// stored. A missing row is the default: divisor 1 and nothing else.
struct Parameters {
    Exact divisor = 1;    // N
    Exact exemption1;     // A: per allowance of the first count
    Exact exemption2;     // B: per allowance of the second count
    Exact credit;         // tax credit per first-count allowance
    Exact standard1;      // SD1
    Exact standard2;      // SD2
    Exact wagePercent;    // percent of wages deductible
    Exact wageCap;        // its cap (applies when above 0)
    Exact wageFloor;      // its floor
    Exact federalPercent; // percent of federal income tax deductible
    Exact federalCap;
    Exact ssPercent; // percent of social security tax deductible
    Exact ssCap;
    Exact medicarePercent; // percent of Medicare tax deductible
    Exact medicareCap;
    Exact minimumTax;             // a tax below it becomes 0
    Exact lowIncome;              // a taxable wage below it pays nothing
    bool roundsToDollars = false; // the tax of the period is rounded to whole dollars
};

// A bracket row, converted: lower bound and base tax weekly, rate in percent.
struct Bracket {
    Exact divisor = 1; // G
    Exact lowerBound;
    Exact baseTax;
    Exact ratePercent;
};

// The weekly taxes of this paycheck that states let the employee deduct.
struct WeeklyTaxes {
    Exact federal;
    Exact socialSecurity;
    Exact medicare;
};

// The four percentage deductions of a TR3 row (wages, federal income tax,
// social security, Medicare), each with its cap and the wage floor.
struct Deductions {
    Exact wages;
    Exact federal;
    Exact socialSecurity;
    Exact medicare;
};
Deductions percentageDeductions(const Parameters &p, const Exact &weeklyGross, const WeeklyTaxes &taxes);

// The generic weekly taxable wage of a state (the states of the bracket
// tables, AR, UT and MD): deductions, standard deductions and exemptions by
// the state's own variant. The result may be negative.
Exact genericTaxableWage(const QString &state, const QString &status, const Parameters &p, const Exact &weeklyGross,
                         const Deductions &d, const Exact &allowances1, const Exact &allowances2);

// Missouri (Form 4282, 2023): no federal-tax deduction; the first allowance
// is worth A, each further one B.
Exact missouriTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &allowances1);

// Alabama (withholding tax tables 2023): the standard deduction and the
// dependent exemption come from wage-banded tables, the personal exemption once.
Exact alabamaTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &standard,
                         const Exact &dependentExemption, const Exact &allowances1);

// Indiana (Departmental Notice 1, 2023): personal, dependent and adopted
// dependent exemptions; adoptedExemption is annual.
Exact indianaTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &allowances1,
                         const Exact &allowances2, const Exact &allowances3, const Exact &adoptedExemption);

// Maine's phase-out of the standard deduction (Maine Revenue Services,
// withholding tables 2023): the part of the deduction lost at this wage,
// weekly; never more than the deduction itself.
Exact maineAddBack(const QString &status, const Exact &weeklyGross, const Exact &divisor);

// Wisconsin's standard deduction by annual wage (Pub W-166, 2023), annual.
Exact wisconsinStandardDeduction(const QString &status, const Exact &annualWage);

// The period's tax from a bracket row: rate over the lower bound plus the
// base, less the allowance credits, divided by the periods-per-week factor.
Exact bracketAmount(const Bracket &b, const Exact &x, const Exact &credit, const Exact &allowances1,
                    const Exact &factor);

// Whole dollars, halves away from zero.
Exact roundToDollars(const Exact &amount);

// The generic tail of a tax step: rounding, the minimum tax and the
// low-income threshold, then at least 0. For CA the threshold is compared
// with the wage plus its standard deduction (DE 44 low-income exemption).
Exact finishTax(const Exact &tax, const Parameters &p, const Exact &x, bool californiaThreshold);

// Arkansas (withholding tax formula, June 2023): the annual tax of the bracket
// rounded to whole dollars, less the exemption credits; then finishTax.
Exact arkansasTax(const Bracket &b, const Parameters &p, const Exact &x, const Exact &allowances1, const Exact &factor);

// Utah (Pub 14, June 2023): rate × wage less the base allowance, which is
// phased out by 1.3% of the wage above the threshold.
Exact utahTax(const QString &status, const Exact &ratePercent, const Parameters &p, const Exact &x,
              const Exact &allowances1, const Exact &factor);

// Maryland (Employer Withholding Guide 2023): the state bracket plus the
// county rate on the whole taxable wage.
Exact marylandTax(const Bracket &b, const Exact &countyPercent, bool roundsToDollars, const Exact &threshold,
                  const Exact &x, const Exact &factor);

// Indiana (Departmental Notice 1, 2023): state and county rates on the wage.
Exact indianaTax(const Exact &ratePercent, bool roundsToDollars, const Exact &x, const Exact &factor);

// Massachusetts (Circular M, 2023) parameters of TR4, weekly.
struct MassachusettsParameters {
    Exact perAllowance;
    Exact once; // subtracted once when there is an allowance
    Exact perAllowance2;
    Exact standard;
    Exact lowIncome; // no withholding at or below this weekly gross
    bool roundsToDollars = false;
};

// The social security and Medicare deduction: the period's taxes, weekly, up
// to 2,000 a year (Circular M): at most 2000/52 a week, and never more than
// what the year so far leaves of the 2,000.
Exact massachusettsFicaDeduction(const Exact &ssTax, const Exact &medicare, const Exact &ssTaxYTD,
                                 const Exact &medicareYTD, const Exact &factor);

Exact massachusettsTaxableWage(const MassachusettsParameters &p, const Exact &weeklyGross, const Exact &ficaDeduction,
                               const Exact &allowances1, const Exact &allowances2);

Exact massachusettsTax(const MassachusettsParameters &p, const Bracket &b, const Exact &x, const Exact &weeklyGross,
                       const Exact &factor);

// Connecticut (Circular CT, 2023): the bracket tax plus the phase-out add-back
// and the recapture, times (1 − the personal credit decimal).
Exact connecticutTax(const Bracket &b, const Exact &addBack, const Exact &recapture, const Exact &creditFraction,
                     const Exact &x, const Exact &factor);

// Oregon (150-206-436, 2023).
Exact oregonTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &federalCap,
                        const Exact &allowances1, const Exact &allowances2);

// The allowance count after the loss of the credits at high wages.
Exact oregonAllowances(const QString &status, const Exact &weeklyGross, const Exact &allowances1);

Exact oregonTax(const Bracket &b, const Parameters &p, const Exact &x, const Exact &allowances1, const Exact &factor);

// Louisiana (R-1306, 2023 rates 1.85%, 3.5%, 4.25%): the schedule chosen by
// the personal exemptions, the exemption credit at the schedule's rates.
Exact louisianaTax(const Exact &weeklyGross, const Exact &allowances1, const Exact &allowances2, const Exact &factor);

// Nebraska (Circular EN, 2023): a tax below 1.5% of the wages is raised to
// half the reference tax when that is more.
Exact nebraskaMinimum(const Exact &tax, const Exact &weeklyGross, const Exact &referenceTax, const Exact &factor);

} // namespace StateTaxArithmetic
