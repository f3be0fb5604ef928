/*
 * Works out state income tax withholding from weekly amounts, in pure functions that share
 * constants but no changing state. The usual path runs from percentageDeductions through a
 * taxable-wage function to a tax function, which applies the rate, takes off credits and rounds
 * where the parameters ask for it. Two scales recur: a weekly amount times a divisor is annual,
 * and a weekly amount divided by factor is that of the pay period, so a factor of 0.5 turns 40 a
 * week into 80. Taxable wages may come out negative; the final tax functions cut the result to 0.
 */
#include "tax/StateTaxArithmetic.h"

namespace StateTaxArithmetic {

namespace {

// Brings the annual limits written in this file down to the weekly scale of the wages they are
// compared with.
const Exact weeksPerYear = 52;

// A status other than M, such as H, counts as not married, so the functions that ask only this
// give it the single figures.
bool isMarried(const QString &status)
{
    return status.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0;
}

bool isSingle(const QString &status)
{
    return status.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// A percentage of a weekly amount, limited by a weekly cap when there is one.
Exact cappedPercentage(const Exact &percent, const Exact &amount, const Exact &cap)
{
    Exact deduction = percent / 100 * amount;
    // A cap of 0 means no limit, not a deduction of 0: 50 percent of 80 gives 40 with cap 0, and
    // 30 with cap 30.
    if (cap > 0)
        deduction = smaller(deduction, cap);
    return deduction;
}

// Arkansas puts a net taxable income below this annual amount in the middle of
// its band of 100 (withholding tax formula effective 1 June 2023; the earlier
// formula's 88,001 no longer holds for 2023).
const Exact arkansasMidrangeLimit = 91301;

// Utah's base allowance and the wage where its phase-out starts, annual
// (Pub 14, pay periods from 1 June 2023).
const Exact utahMarriedBase = 830;
const Exact utahMarriedStart = 16742;
const Exact utahSingleBase = 415;
const Exact utahSingleStart = 8371;
const Exact utahPhaseOutPercent = 1.3_exact;

// Massachusetts lets the employee deduct social security and Medicare up to
// this much a year (Circular M).
const Exact massachusettsFicaLimit = 2000;

} // namespace

Deductions percentageDeductions(const Parameters &p, const Exact &weeklyGross, const WeeklyTaxes &taxes)
{
    Deductions d;
    d.wages = p.wagePercent / 100 * weeklyGross;
    if (p.wageCap > 0)
        d.wages = smaller(d.wages, p.wageCap);
    // The floor comes after the cap and so wins over it: 15 percent of 1,000 is 150, a cap of 100
    // makes it 100, and a floor of 120 lifts it to 120.
    d.wages = larger(d.wages, p.wageFloor);
    d.federal = cappedPercentage(p.federalPercent, taxes.federal, p.federalCap);
    d.socialSecurity = cappedPercentage(p.ssPercent, taxes.socialSecurity, p.ssCap);
    d.medicare = cappedPercentage(p.medicarePercent, taxes.medicare, p.medicareCap);
    return d;
}

// The weekly part of the deduction that a high earner loses, to be added back to the taxable wage.
// Unmarried at 129,000 a year: 37,500 past the start is half the span of 75,000, so half of 11,000
// is lost, 5,500 a year, which is then divided back to a week.
Exact maineAddBack(const QString &status, const Exact &weeklyGross, const Exact &divisor)
{
    const Exact annual = weeklyGross * divisor;
    const bool married = isMarried(status);
    const Exact start = married ? 183050 : 91500;
    const Exact span = married ? 150000 : 75000;
    const Exact full = married ? 24850 : 11000;
    if (annual < start)
        return 0;
    // Past the end of the phase-out the whole deduction is gone, no more.
    const Exact lost = smaller(larger(0, (annual - start) / span * full), full);
    return lost / divisor;
}

// Works on annual amounts, so the caller converts both ways. The deduction shrinks as the wage
// grows and stops at 0: unmarried at 30,000 it is 6,702 less 12 percent of 12,220, or 5,235.60.
Exact wisconsinStandardDeduction(const QString &status, const Exact &annualWage)
{
    if (isMarried(status))
        return annualWage < 25727 ? Exact(9461) : larger(0, (annualWage - 25727) * -0.2_exact + 9461);
    return annualWage < 17780 ? Exact(6702) : larger(0, (annualWage - 17780) * -0.12_exact + 6702);
}

Exact genericTaxableWage(const QString &state, const QString &status, const Parameters &p, const Exact &weeklyGross,
                         const Deductions &d, const Exact &allowances1, const Exact &allowances2)
{
    const Exact &w = weeklyGross;
    Exact a = p.exemption1;
    const Exact &b = p.exemption2;
    // Rhode Island: no exemptions above 260,550 a year.
    if (state == QLatin1String("RI") && w > 5010.58_exact)
        a = 0;

    Exact t;
    if (state == QLatin1String("IA")) {
        // Iowa takes one of the two standard deductions, chosen by the allowance count, where the
        // general case below subtracts both.
        t = w - d.wages - d.federal - d.socialSecurity - d.medicare - (allowances1 <= 1 ? p.standard1 : p.standard2);
    } else if (state == QLatin1String("SC")) {
        // South Carolina ignores the percentage deductions. With an allowance, a wage of 500 and a
        // standard1 of 60 lose 50, the tenth being smaller; without one the whole wage stays.
        t = allowances1 >= 1 ? w - smaller(p.standard1, 0.1_exact * w) : w;
    } else {
        t = w - d.wages - d.federal - d.socialSecurity - d.medicare - p.standard1 - p.standard2;
        // The band is one of annual wages, so the weekly figure is scaled up and back: an annual
        // 26,030 becomes 260.3, is cut to 260, and ends as 26,050 before the division.
        if (state == QLatin1String("AR") && t < arkansasMidrangeLimit / p.divisor)
            t = ((t * p.divisor / 100).truncated() + 0.5_exact) * 100 / p.divisor;
    }

    if (state == QLatin1String("NC"))
        return t - allowances1 * a;
    if (state == QLatin1String("ME"))
        return (allowances1 > 0 ? t - a * allowances1 : t) + maineAddBack(status, w, p.divisor);
    // The phase-out follows gross wages, not what is left after deductions, so w is annualized
    // here rather than t.
    if (state == QLatin1String("WI"))
        return t - wisconsinStandardDeduction(status, w * p.divisor) / p.divisor - b * allowances1;
    // Colorado takes the exemption once, whatever the number of allowances.
    if (state == QLatin1String("CO"))
        return t - a;
    return t - allowances1 * a - allowances2 * b;
}

Exact missouriTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &allowances1)
{
    const Exact t = weeklyGross - d.wages - d.socialSecurity - d.medicare - p.standard1 - p.standard2;
    // The first allowance is worth exemption1 and each further one exemption2, so three give
    // exemption1 plus twice exemption2. Without the test, zero allowances would add an exemption2
    // back to the wage.
    if (allowances1 > 0)
        return t - p.exemption1 - p.exemption2 * (allowances1 - 1);
    return t;
}

// standard and dependentExemption come from the caller instead of p, and must already be weekly
// since they are subtracted unscaled.
Exact alabamaTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &standard,
                         const Exact &dependentExemption, const Exact &allowances1)
{
    return weeklyGross - d.wages - d.federal - d.socialSecurity - d.medicare - standard - p.exemption1
        - dependentExemption * allowances1;
}

// adoptedExemption is annual, unlike the exemptions in p, hence its own division: 1,040 with a
// divisor of 52 takes off 20 a week per allowance.
Exact indianaTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &allowances1,
                         const Exact &allowances2, const Exact &allowances3, const Exact &adoptedExemption)
{
    return weeklyGross - d.wages - d.federal - d.socialSecurity - d.medicare - p.standard1 - p.standard2
        - p.exemption1 * allowances1 - (adoptedExemption / p.divisor) * allowances3 - p.exemption2 * allowances2;
}

// Expects the bracket that x falls in. At 5 percent above 400 with a base of 10, an x of 600 gives
// 20; three allowances at a credit of 2 leave 14, and a factor of 0.5 makes 28 for the period.
// Large credits can turn the result negative, which finishTax cuts to 0.
Exact bracketAmount(const Bracket &b, const Exact &x, const Exact &credit, const Exact &allowances1,
                    const Exact &factor)
{
    return (b.ratePercent / 100 * (x - b.lowerBound) + b.baseTax - credit * allowances1) / factor;
}

Exact roundToDollars(const Exact &amount)
{
    return amount.rounded(0);
}

// Rounding comes before the minimum test: with a minimum of 1, a tax of 0.60 rounds to 1 and is
// withheld, though unrounded it would be dropped. A minimum or low-income limit of 0 switches that
// test off.
Exact finishTax(const Exact &tax, const Parameters &p, const Exact &x, bool californiaThreshold)
{
    const Exact finished = p.roundsToDollars ? roundToDollars(tax) : tax;
    if (p.minimumTax > 0 && p.minimumTax > finished)
        return 0;
    if (p.lowIncome > 0 && p.lowIncome > x) {
        // For California the limit is held against the wage before the standard deduction: with a
        // limit of 300, an x of 250 and a standard1 of 80 make 330, so tax is still due.
        if (!californiaThreshold || p.lowIncome > x + p.standard1)
            return 0;
    }
    return larger(finished, 0);
}

// Here the rate applies to the whole wage and baseTax is subtracted, so lowerBound plays no part.
// At 4 percent of 500 less 5.01, the weekly 14.99 is 779.48 a year, rounded to 779 and divided
// back. Credits come off after that rounding.
Exact arkansasTax(const Bracket &b, const Parameters &p, const Exact &x, const Exact &allowances1, const Exact &factor)
{
    // The formula rounds the annual tax to the nearest dollar; cutting it
    // toward zero lost up to a dollar a year.
    const Exact annual = roundToDollars((b.ratePercent / 100 * x - b.baseTax) * b.divisor);
    const Exact tax = (annual / b.divisor - p.credit * allowances1) / factor;
    return finishTax(tax, p, x, false);
}

Exact utahTax(const QString &status, const Exact &ratePercent, const Parameters &p, const Exact &x,
              const Exact &allowances1, const Exact &factor)
{
    const bool married = status == QLatin1String("M");
    const Exact base = (married ? utahMarriedBase : utahSingleBase) / weeksPerYear;
    const Exact start = (married ? utahMarriedStart : utahSingleStart) / weeksPerYear;
    const Exact phaseOut = larger(0, (x - start) * utahPhaseOutPercent / 100);
    // Two limits at 0 keep the credit in range: a wage under the start can't raise it, and a full
    // phase-out can't add tax beyond the flat rate. Single at 261 a week without allowances: the
    // base is 7.98, the phase-out 1.30, the credit 6.68.
    const Exact credit = larger(0, p.credit * allowances1 + base - phaseOut);
    Exact tax = (ratePercent / 100 * x - credit) / factor;
    if (p.roundsToDollars)
        tax = roundToDollars(tax);
    return larger(tax, 0);
}

// The state rate applies above the bracket's lower bound, the county rate to the whole taxable
// wage. An x of 500 at 4.75 percent above 100 with a base of 2 gives 21, and a 3 percent county
// adds 15. A wage equal to the threshold is taxed.
Exact marylandTax(const Bracket &b, const Exact &countyPercent, bool roundsToDollars, const Exact &threshold,
                  const Exact &x, const Exact &factor)
{
    Exact tax = (b.ratePercent / 100 * (x - b.lowerBound) + b.baseTax) / factor + (countyPercent / 100 * x) / factor;
    if (tax < 0)
        tax = 0;
    else if (roundsToDollars)
        tax = roundToDollars(tax);
    if (threshold > 0 && threshold > x)
        return 0;
    return larger(tax, 0);
}

// One flat rate on the whole wage, without a bracket. A negative wage, which indianaTaxableWage
// can return, becomes 0 before rounding.
Exact indianaTax(const Exact &ratePercent, bool roundsToDollars, const Exact &x, const Exact &factor)
{
    Exact tax = larger(0, ratePercent / 100 * x / factor);
    if (roundsToDollars)
        tax = roundToDollars(tax);
    return larger(tax, 0);
}

// Both taxes and their year-to-date totals are amounts as withheld, so the yearly limit is tested
// before factor turns the result weekly. With 1,900 so far and 153 in this check, 100 is left; at
// a factor of 1 the weekly share of 38.46 then limits it further.
Exact massachusettsFicaDeduction(const Exact &ssTax, const Exact &medicare, const Exact &ssTaxYTD,
                                 const Exact &medicareYTD, const Exact &factor)
{
    const Exact soFar = ssTaxYTD + medicareYTD;
    if (soFar > massachusettsFicaLimit)
        return 0;
    Exact deduction;
    if (soFar + ssTax + medicare > massachusettsFicaLimit)
        deduction = factor * (massachusettsFicaLimit - ssTaxYTD - medicareYTD);
    else
        deduction = ssTax * factor + medicare * factor;
    // The 2,000 is a yearly limit: spread over the year, not taken up front.
    return smaller(deduction, massachusettsFicaLimit / weeksPerYear);
}

Exact massachusettsTaxableWage(const MassachusettsParameters &p, const Exact &weeklyGross, const Exact &ficaDeduction,
                               const Exact &allowances1, const Exact &allowances2)
{
    Exact t = weeklyGross - ficaDeduction - p.standard;
    // once is taken a single time however many allowances there are: two give twice perAllowance
    // plus once.
    if (allowances1 > 0)
        t = t - p.perAllowance * allowances1 - p.once;
    if (allowances2 > 0)
        t = t - p.perAllowance2 * allowances2;
    return t;
}

// The low-income test looks at gross wages, not x: with a limit of 150, a gross of 160 is taxed
// even if deductions bring x to 120.
Exact massachusettsTax(const MassachusettsParameters &p, const Bracket &b, const Exact &x, const Exact &weeklyGross,
                       const Exact &factor)
{
    Exact tax = (b.ratePercent / 100 * (x - b.lowerBound) + b.baseTax) / factor;
    if (p.roundsToDollars)
        tax = roundToDollars(tax);
    // No withholding when the year's wages stay at or below the threshold.
    if (p.lowIncome > 0 && weeklyGross <= p.lowIncome)
        return 0;
    return larger(tax, 0);
}

Exact connecticutTax(const Bracket &b, const Exact &addBack, const Exact &recapture, const Exact &creditFraction,
                     const Exact &x, const Exact &factor)
{
    // creditFraction is a fraction, not a percentage, and reduces the add-back and recapture along
    // with the bracket tax: 2 + 15 + 3 is 20, a credit of 0.25 leaves 15, and a factor of 0.5
    // makes 30.
    const Exact keep = 1 - creditFraction;
    const Exact tax = (addBack + (b.baseTax + b.ratePercent / 100 * (x - b.lowerBound)) + recapture) * (keep / factor);
    return larger(tax, 0);
}

Exact oregonTaxableWage(const Parameters &p, const Exact &weeklyGross, const Deductions &d, const Exact &federalCap,
                        const Exact &allowances1, const Exact &allowances2)
{
    // This cap applies unconditionally, unlike those in percentageDeductions: a federalCap of 0
    // removes the federal deduction.
    const Exact federal = smaller(d.federal, federalCap);
    return weeklyGross - d.wages - federal - d.socialSecurity - d.medicare - p.standard1 - p.standard2
        - p.exemption1 * allowances1 - p.exemption2 * allowances2;
}

// Gives the allowance count to use, which falls to 0 above the income limit. The single limit is
// 1,923.08 a week, so 1,950 loses the allowances; a wage exactly at the limit keeps them, as do
// other statuses at any wage.
Exact oregonAllowances(const QString &status, const Exact &weeklyGross, const Exact &allowances1)
{
    if (isSingle(status) && weeklyGross > 100000 / weeksPerYear)
        return 0;
    if (isMarried(status) && weeklyGross > 200000 / weeksPerYear)
        return 0;
    return allowances1;
}

Exact oregonTax(const Bracket &b, const Parameters &p, const Exact &x, const Exact &allowances1, const Exact &factor)
{
    return finishTax(bracketAmount(b, x, p.credit, allowances1, factor), p, x, false);
}

Exact louisianaTax(const Exact &weeklyGross, const Exact &allowances1, const Exact &allowances2, const Exact &factor)
{
    const Exact w = larger(0, weeklyGross);
    const Exact exemptions = allowances2 * 1000 + 4500 * allowances1;
    // Fewer than two personal exemptions: the single schedule.
    const bool single = allowances1 < 2;
    const Exact first = single ? 12500 : 25000;
    const Exact second = single ? 50000 : 100000;

    // The rates stack: 1.85 percent on everything, 1.65 more above the first limit and 0.75 more
    // above the second, which makes 3.5 and then 4.25 percent on the upper parts.
    Exact tax = 0.0185_exact * w;
    if (w > first / weeksPerYear)
        tax += 0.0165_exact * (w - first / weeksPerYear);
    if (w > second / weeksPerYear)
        tax += 0.0075_exact * (w - second / weeksPerYear);

    // Exemptions earn back the tax on the lowest part of the wage, at the same stacked rates. At
    // 500 a week with one personal exemption, the tax is 13.53 and the credit on 4,500 a year is
    // 1.60, leaving 11.93 before factor.
    Exact credit = exemptions / weeksPerYear * 0.0185_exact;
    if (exemptions > first)
        credit += (exemptions - first) / weeksPerYear * 0.0165_exact;

    return larger(0, (tax - credit) / factor);
}

Exact nebraskaMinimum(const Exact &tax, const Exact &weeklyGross, const Exact &referenceTax, const Exact &factor)
{
    // A tax under 1.5 percent of the period's gross is raised to half of referenceTax but never
    // lowered. For a gross of 1,000 at factor 1 the test is 15: a tax of 9 becomes 12 with a
    // reference of 24, and stays 9 with one of 16.
    if (tax >= 0.015_exact * weeklyGross / factor)
        return tax;
    return larger(tax, 0.5_exact * referenceTax);
}

} // namespace StateTaxArithmetic
