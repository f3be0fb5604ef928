#include "tax/TaxArithmetic.h"

#include "tax/Money.h"

namespace {

// The employer withholds the additional Medicare tax above this many wages in
// the calendar year, whatever the employee's filing status.
constexpr float additionalMedicareThreshold = 200000.0f;
constexpr float additionalMedicareRate = 0.009f;

// Pub 15-T (2023), Worksheet 1A, step 1g.
constexpr float standardAmountJoint = 12900.0f;
constexpr float standardAmountOther = 8600.0f;

// What is left of a yearly ceiling: x capped at ceiling − soFar, 0 once reached.
float belowCeiling(float ceiling, float soFar, float x)
{
    if (soFar >= ceiling)
        return 0.0f;
    if (ceiling <= x + soFar)
        x = ceiling - soFar;
    return Money::roundToCents(Money::atLeastZero(x));
}

} // namespace

namespace TaxArithmetic {

float cappedTax(float rate, float ceilingWages, float taxSoFar, float wages)
{
    const float most = ceilingWages * rate;
    return belowCeiling(most, taxSoFar, rate * wages);
}

float socialSecurityWages(float ficaWages, float wagesSoFar, float wageBase)
{
    if (wagesSoFar > wageBase)
        return 0.0f;
    float t = ficaWages;
    if (wageBase < wagesSoFar + t)
        t = wageBase - wagesSoFar;
    return Money::roundToCents(Money::atLeastZero(t));
}

float medicareTax(float rate, float wages)
{
    return Money::roundToCents(Money::atLeastZero(rate * wages));
}

float additionalMedicareTax(float wages, float wagesSoFar)
{
    float base = 0.0f;
    if (wagesSoFar > additionalMedicareThreshold)
        base = wages;
    else if (wages + wagesSoFar > additionalMedicareThreshold)
        base = (wages + wagesSoFar) - additionalMedicareThreshold;
    else
        return 0.0f;
    return Money::roundToCents(Money::atLeastZero(base * additionalMedicareRate));
}

double allowanceAdjustedWage(float wages, float allowances, float allowanceValue)
{
    return double(wages) - double(allowances) * double(allowanceValue);
}

double w4AdjustedWage(float fraction, float otherIncome, float wages, float standardAmount,
                      float deductions)
{
    const double f = fraction;
    return ((f * otherIncome) + wages) - (f * standardAmount) - (f * deductions);
}

float standardAmount(const QString &statusLetter, bool twoJobs)
{
    if (twoJobs)
        return 0.0f;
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

float extraOnly(float extra)
{
    return Money::roundToCents(Money::atLeastZero(extra));
}

float allowanceMethodTax(float extra, const Bracket &bracket, double w)
{
    if (!bracket.found)
        return extraOnly(extra);
    const double tax =
        extra + (double(bracket.baseTax) + (double(bracket.ratePercent) / 100.0) * (w - bracket.lowerBound));
    return Money::roundDoubleToCents(Money::atLeastZero(tax));
}

float w4MethodTax(float extra, const Bracket &bracket, double w, float fraction, float dependents)
{
    const double bracketTax = (double(bracket.ratePercent) / 100.0) * (w - bracket.lowerBound)
                              + bracket.baseTax - double(fraction) * dependents;
    return Money::roundDoubleToCents(Money::atLeastZero(Money::atLeastZero(bracketTax) + extra));
}

float limitedDeduction(float input, float annualLimit, float takenSoFar)
{
    if (annualLimit > 0.0f)
        return belowCeiling(annualLimit, takenSoFar, input);
    return Money::roundToCents(Money::atLeastZero(input));
}

float percentOfGross(float percent, float gross)
{
    return (percent * gross) / 100.0f;
}

float taxableWages(float gross, const std::array<float, 7> &deductions, const std::vector<bool> &reduces)
{
    float t = gross;
    for (std::size_t k = 0; k < reduces.size() && k < deductions.size(); ++k) {
        if (reduces[k])
            t -= deductions[k];
    }
    return Money::roundToCents(Money::atLeastZero(t));
}

float hoursAccrued(float rate, float hoursWorked, float accruedSoFar, float cap)
{
    if (accruedSoFar >= cap)
        return 0.0f;
    float x = rate * hoursWorked;
    if (cap < x + accruedSoFar)
        x = cap - accruedSoFar;
    return Money::roundToCents(Money::atLeastZero(x));
}

} // namespace TaxArithmetic
