#include "tax/TaxArithmetic.h"

namespace {

// The employer withholds the additional Medicare tax above this many wages in
// the calendar year, whatever the employee's filing status.
const Exact additionalMedicareThreshold = 200000;
const Exact additionalMedicareRate = 0.009_exact;

// Pub 15-T (2023), Worksheet 1A, step 1g.
const Exact standardAmountJoint = 12900;
const Exact standardAmountOther = 8600;

// What is left of a yearly ceiling: x capped at ceiling − soFar, 0 once reached.
Exact belowCeiling(const Exact &ceiling, const Exact &soFar, Exact x)
{
    if (soFar >= ceiling)
        return 0;
    if (ceiling <= x + soFar)
        x = ceiling - soFar;
    return x;
}

// At least 0, rounded to cents, as a figure of the check.
double centsAtLeastZero(const Exact &amount)
{
    return larger(amount, 0).cents();
}

} // namespace

namespace TaxArithmetic {

double cappedTax(const Exact &rate, const Exact &ceilingWages, const Exact &taxSoFar, const Exact &wages)
{
    return centsAtLeastZero(belowCeiling(ceilingWages * rate, taxSoFar, rate * wages));
}

double unemploymentTax(const Exact &rate, const Exact &wageLimit, const Exact &wagesSoFar, const Exact &wages)
{
    return centsAtLeastZero(rate * belowCeiling(wageLimit, wagesSoFar, wages));
}

double socialSecurityWages(const Exact &ficaWages, const Exact &wagesSoFar, const Exact &wageBase)
{
    if (wagesSoFar > wageBase)
        return 0.0;
    Exact t = ficaWages;
    if (wageBase < wagesSoFar + t)
        t = wageBase - wagesSoFar;
    return centsAtLeastZero(t);
}

double medicareTax(const Exact &rate, const Exact &wages)
{
    return centsAtLeastZero(rate * wages);
}

double additionalMedicareTax(const Exact &wages, const Exact &wagesSoFar)
{
    Exact base;
    if (wagesSoFar > additionalMedicareThreshold)
        base = wages;
    else if (wages + wagesSoFar > additionalMedicareThreshold)
        base = (wages + wagesSoFar) - additionalMedicareThreshold;
    else
        return 0.0;
    return centsAtLeastZero(base * additionalMedicareRate);
}

Exact annualFigure(const Exact &perPeriod, int periods)
{
    return (perPeriod * periods).rounded(2);
}

Exact allowanceAdjustedAnnualWage(const Exact &wages, int periods, const Exact &allowances,
                                  const Exact &allowancePerPeriod)
{
    return wages * periods - allowances * annualFigure(allowancePerPeriod, periods);
}

Exact w4AdjustedAnnualWage(const Exact &wages, int periods, const Exact &otherIncome, const Exact &standardAmount,
                           const Exact &deductions)
{
    return wages * periods + otherIncome - (standardAmount + deductions);
}

double perPeriodWage(const Exact &annualWage, int periods)
{
    return periods > 0 ? annualWage.toDouble() / periods : 0.0;
}

Exact standardAmount(const QString &statusLetter, bool twoJobs)
{
    if (twoJobs)
        return 0;
    return statusLetter == QLatin1String("M") ? standardAmountJoint : standardAmountOther;
}

QString bracketKey(const QString &statusLetter, bool twoJobs)
{
    const QString letter = statusLetter.isEmpty() ? QStringLiteral("S") : statusLetter;
    if (!twoJobs)
        return letter;
    if (letter == QLatin1String("S") || letter == QLatin1String("M"))
        return QLatin1Char('W') + letter;
    return QStringLiteral("WH");
}

double extraOnly(const Exact &extra)
{
    return centsAtLeastZero(extra);
}

namespace {

// Worksheet 1A, step 2: the tentative annual withholding of the bracket.
Exact annualBracketTax(const Bracket &bracket, const Exact &annualWage, int periods)
{
    return annualFigure(bracket.baseTax, periods)
        + bracket.ratePercent / 100 * (annualWage - annualFigure(bracket.lowerBound, periods));
}

} // namespace

double allowanceMethodTax(const Exact &extra, const Bracket &bracket, const Exact &annualWage, int periods)
{
    if (!bracket.found || periods <= 0)
        return extraOnly(extra);
    return centsAtLeastZero(extra + annualBracketTax(bracket, annualWage, periods) / periods);
}

double w4MethodTax(const Exact &extra, const Bracket &bracket, const Exact &annualWage, int periods,
                   const Exact &dependents)
{
    if (!bracket.found || periods <= 0)
        return extraOnly(extra);
    const Exact afterCredit = (annualBracketTax(bracket, annualWage, periods) - dependents) / periods;
    return centsAtLeastZero(larger(afterCredit, 0) + extra);
}

double limitedDeduction(const Exact &input, const Exact &annualLimit, const Exact &takenSoFar)
{
    if (annualLimit > 0)
        return centsAtLeastZero(belowCeiling(annualLimit, takenSoFar, input));
    return centsAtLeastZero(input);
}

Exact percentOfGross(const Exact &percent, const Exact &gross)
{
    return percent * gross / 100;
}

double taxableWages(const Exact &gross, const std::array<double, 7> &deductions, const std::vector<bool> &reduces)
{
    Exact t = gross;
    for (std::size_t k = 0; k < reduces.size() && k < deductions.size(); ++k) {
        if (reduces[k])
            t -= Exact::of(deductions[k]);
    }
    return centsAtLeastZero(t);
}

double hoursAccrued(const Exact &rate, const Exact &hoursWorked, const Exact &accruedSoFar, const Exact &cap)
{
    return centsAtLeastZero(belowCeiling(cap, accruedSoFar, rate * hoursWorked));
}

} // namespace TaxArithmetic
