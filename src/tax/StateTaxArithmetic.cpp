#include "tax/StateTaxArithmetic.h"

#include <algorithm>
#include <cmath>

namespace StateTaxArithmetic {

namespace {

constexpr float weeksPerYear = 52.0f;

bool isMarried(const QString &status)
{
    return status.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0;
}

bool isSingle(const QString &status)
{
    return status.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// A percentage of a weekly amount, limited by a weekly cap when there is one.
float cappedPercentage(float percent, float amount, float cap)
{
    float deduction = percent / 100.0f * amount;
    if (cap > 0.0f)
        deduction = std::min(deduction, cap);
    return deduction;
}

// Arkansas puts a net taxable income below this annual amount in the middle of
// its band of 100 (withholding tax formula effective 1 June 2023; the earlier
// formula's 88,001 no longer holds for 2023).
constexpr float arkansasMidrangeLimit = 91301.0f;

// Utah's base allowance and the wage where its phase-out starts, annual
// (Pub 14, pay periods from 1 June 2023).
constexpr float utahMarriedBase = 830.0f;
constexpr float utahMarriedStart = 16742.0f;
constexpr float utahSingleBase = 415.0f;
constexpr float utahSingleStart = 8371.0f;
constexpr float utahPhaseOutPercent = 1.3f;

// Massachusetts lets the employee deduct social security and Medicare up to
// this much a year (Circular M).
constexpr float massachusettsFicaLimit = 2000.0f;

} // namespace

Deductions percentageDeductions(const Parameters &p, float weeklyGross, const WeeklyTaxes &taxes)
{
    Deductions d;
    d.wages = p.wagePercent / 100.0f * weeklyGross;
    if (p.wageCap > 0.0f)
        d.wages = std::min(d.wages, p.wageCap);
    d.wages = std::max(d.wages, p.wageFloor);
    d.federal = cappedPercentage(p.federalPercent, taxes.federal, p.federalCap);
    d.socialSecurity = cappedPercentage(p.ssPercent, taxes.socialSecurity, p.ssCap);
    d.medicare = cappedPercentage(p.medicarePercent, taxes.medicare, p.medicareCap);
    return d;
}

float maineAddBack(const QString &status, float weeklyGross, float divisor)
{
    const float annual = weeklyGross * divisor;
    const bool married = isMarried(status);
    const float start = married ? 183050.0f : 91500.0f;
    const float span = married ? 150000.0f : 75000.0f;
    const float full = married ? 24850.0f : 11000.0f;
    if (annual < start)
        return 0.0f;
    // Past the end of the phase-out the whole deduction is gone, no more.
    const float lost = std::min(std::max(0.0f, (annual - start) / span * full), full);
    return lost / divisor;
}

float wisconsinStandardDeduction(const QString &status, float annualWage)
{
    if (isMarried(status))
        return annualWage < 25727.0f ? 9461.0f : std::max(0.0f, (annualWage - 25727.0f) * -0.2f + 9461.0f);
    return annualWage < 17780.0f ? 6702.0f : std::max(0.0f, (annualWage - 17780.0f) * -0.12f + 6702.0f);
}

float genericTaxableWage(const QString &state, const QString &status, const Parameters &p, float weeklyGross,
                         const Deductions &d, float allowances1, float allowances2)
{
    const float w = weeklyGross;
    float a = p.exemption1;
    const float b = p.exemption2;
    // Rhode Island: no exemptions above 260,550 a year.
    if (state == QLatin1String("RI") && w > 5010.58f)
        a = 0.0f;

    float t;
    if (state == QLatin1String("IA")) {
        t = w - d.wages - d.federal - d.socialSecurity - d.medicare - (allowances1 <= 1.0f ? p.standard1 : p.standard2);
    } else if (state == QLatin1String("SC")) {
        t = allowances1 >= 1.0f ? w - std::min(p.standard1, 0.1f * w) : w;
    } else {
        t = w - d.wages - d.federal - d.socialSecurity - d.medicare - p.standard1 - p.standard2;
        if (state == QLatin1String("AR") && t < arkansasMidrangeLimit / p.divisor)
            t = (std::trunc(t * p.divisor / 100.0f) + 0.5f) * 100.0f / p.divisor;
    }

    if (state == QLatin1String("NC"))
        return t - allowances1 * a;
    if (state == QLatin1String("ME"))
        return (allowances1 > 0.0f ? t - a * allowances1 : t) + maineAddBack(status, w, p.divisor);
    if (state == QLatin1String("WI"))
        return t - wisconsinStandardDeduction(status, w * p.divisor) / p.divisor - b * allowances1;
    if (state == QLatin1String("CO"))
        return t - a;
    return t - allowances1 * a - allowances2 * b;
}

float missouriTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float allowances1)
{
    const float t = weeklyGross - d.wages - d.socialSecurity - d.medicare - p.standard1 - p.standard2;
    if (allowances1 > 0.0f)
        return t - p.exemption1 - p.exemption2 * (allowances1 - 1.0f);
    return t;
}

float alabamaTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float standard,
                         float dependentExemption, float allowances1)
{
    return weeklyGross - d.wages - d.federal - d.socialSecurity - d.medicare - standard - p.exemption1
           - dependentExemption * allowances1;
}

float indianaTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float allowances1,
                         float allowances2, float allowances3, float adoptedExemption)
{
    return weeklyGross - d.wages - d.federal - d.socialSecurity - d.medicare - p.standard1 - p.standard2
           - p.exemption1 * allowances1 - (adoptedExemption / p.divisor) * allowances3
           - p.exemption2 * allowances2;
}

float bracketAmount(const Bracket &b, float x, float credit, float allowances1, float factor)
{
    return (b.ratePercent / 100.0f * (x - b.lowerBound) + b.baseTax - credit * allowances1) / factor;
}

float roundToDollars(float amount)
{
    return std::round(amount);
}

float finishTax(float tax, const Parameters &p, float x, bool californiaThreshold)
{
    if (p.roundsToDollars)
        tax = roundToDollars(tax);
    if (p.minimumTax > 0.0f && p.minimumTax > tax)
        return 0.0f;
    if (p.lowIncome > 0.0f && p.lowIncome > x) {
        if (!californiaThreshold || p.lowIncome > x + p.standard1)
            return 0.0f;
    }
    return std::max(tax, 0.0f);
}

float arkansasTax(const Bracket &b, const Parameters &p, float x, float allowances1, float factor)
{
    // The formula rounds the annual tax to the nearest dollar; cutting it
    // toward zero lost up to a dollar a year.
    const float annual = roundToDollars((b.ratePercent / 100.0f * x - b.baseTax) * b.divisor);
    const float tax = (annual / b.divisor - p.credit * allowances1) / factor;
    return finishTax(tax, p, x, false);
}

float utahTax(const QString &status, float ratePercent, const Parameters &p, float x, float allowances1,
              float factor)
{
    const bool married = status == QLatin1String("M");
    const float base = (married ? utahMarriedBase : utahSingleBase) / weeksPerYear;
    const float start = (married ? utahMarriedStart : utahSingleStart) / weeksPerYear;
    const float phaseOut = std::max(0.0f, (x - start) * utahPhaseOutPercent / 100.0f);
    const float credit = std::max(0.0f, p.credit * allowances1 + base - phaseOut);
    float tax = (ratePercent / 100.0f * x - credit) / factor;
    if (p.roundsToDollars)
        tax = roundToDollars(tax);
    return std::max(tax, 0.0f);
}

float marylandTax(const Bracket &b, float countyPercent, bool roundsToDollars, float threshold, float x,
                  float factor)
{
    float tax = (b.ratePercent / 100.0f * (x - b.lowerBound) + b.baseTax) / factor
                + (countyPercent / 100.0f * x) / factor;
    if (tax < 0.0f)
        tax = 0.0f;
    else if (roundsToDollars)
        tax = roundToDollars(tax);
    if (threshold > 0.0f && threshold > x)
        return 0.0f;
    return std::max(tax, 0.0f);
}

float indianaTax(float ratePercent, bool roundsToDollars, float x, float factor)
{
    float tax = std::max(0.0f, ratePercent / 100.0f * x / factor);
    if (roundsToDollars)
        tax = roundToDollars(tax);
    return std::max(tax, 0.0f);
}

float massachusettsFicaDeduction(float ssTax, float medicare, float ssTaxYTD, float medicareYTD, float factor)
{
    const float soFar = ssTaxYTD + medicareYTD;
    if (soFar > massachusettsFicaLimit)
        return 0.0f;
    float deduction;
    if (soFar + ssTax + medicare > massachusettsFicaLimit)
        deduction = factor * (massachusettsFicaLimit - ssTaxYTD - medicareYTD);
    else
        deduction = ssTax * factor + medicare * factor;
    // The 2,000 is a yearly limit: spread over the year, not taken up front.
    return std::min(deduction, massachusettsFicaLimit / weeksPerYear);
}

float massachusettsTaxableWage(const MassachusettsParameters &p, float weeklyGross, float ficaDeduction,
                               float allowances1, float allowances2)
{
    float t = weeklyGross - ficaDeduction - p.standard;
    if (allowances1 > 0.0f)
        t = t - p.perAllowance * allowances1 - p.once;
    if (allowances2 > 0.0f)
        t = t - p.perAllowance2 * allowances2;
    return t;
}

float massachusettsTax(const MassachusettsParameters &p, const Bracket &b, float x, float weeklyGross,
                       float factor)
{
    float tax = (b.ratePercent / 100.0f * (x - b.lowerBound) + b.baseTax) / factor;
    if (p.roundsToDollars)
        tax = roundToDollars(tax);
    // No withholding when the year's wages stay at or below the threshold.
    if (p.lowIncome > 0.0f && weeklyGross <= p.lowIncome)
        return 0.0f;
    return std::max(tax, 0.0f);
}

float connecticutTax(const Bracket &b, float addBack, float recapture, float creditFraction, float x,
                     float factor)
{
    const float keep = 1.0f - creditFraction;
    const float tax = (addBack + (b.baseTax + b.ratePercent / 100.0f * (x - b.lowerBound)) + recapture)
                      * (keep / factor);
    return std::max(tax, 0.0f);
}

float oregonTaxableWage(const Parameters &p, float weeklyGross, const Deductions &d, float federalCap,
                        float allowances1, float allowances2)
{
    const float federal = std::min(d.federal, federalCap);
    return weeklyGross - d.wages - federal - d.socialSecurity - d.medicare - p.standard1 - p.standard2
           - p.exemption1 * allowances1 - p.exemption2 * allowances2;
}

float oregonAllowances(const QString &status, float weeklyGross, float allowances1)
{
    if (isSingle(status) && weeklyGross > 100000.0f / weeksPerYear)
        return 0.0f;
    if (isMarried(status) && weeklyGross > 200000.0f / weeksPerYear)
        return 0.0f;
    return allowances1;
}

float oregonTax(const Bracket &b, const Parameters &p, float x, float allowances1, float factor)
{
    return finishTax(bracketAmount(b, x, p.credit, allowances1, factor), p, x, false);
}

float louisianaTax(float weeklyGross, float allowances1, float allowances2, float factor)
{
    const float w = std::max(0.0f, weeklyGross);
    const float exemptions = allowances2 * 1000.0f + 4500.0f * allowances1;
    // Fewer than two personal exemptions: the single schedule.
    const bool single = allowances1 < 2.0f;
    const float first = single ? 12500.0f : 25000.0f;
    const float second = single ? 50000.0f : 100000.0f;

    float tax = 0.0185f * w;
    if (w > first / weeksPerYear)
        tax += 0.0165f * (w - first / weeksPerYear);
    if (w > second / weeksPerYear)
        tax += 0.0075f * (w - second / weeksPerYear);

    float credit = exemptions / weeksPerYear * 0.0185f;
    if (exemptions > first)
        credit += (exemptions - first) / weeksPerYear * 0.0165f;

    return std::max(0.0f, (tax - credit) / factor);
}

float nebraskaMinimum(float tax, float weeklyGross, float referenceTax, float factor)
{
    if (tax >= 0.015f * weeklyGross / factor)
        return tax;
    return std::max(tax, 0.5f * referenceTax);
}

} // namespace StateTaxArithmetic
