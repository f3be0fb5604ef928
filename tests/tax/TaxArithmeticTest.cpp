#include "tax/TaxArithmetic.h"

#include <gtest/gtest.h>

namespace {

using namespace TaxArithmetic;

constexpr float ssRate = 0.062f;
constexpr float wageBase = 160200.0f;
constexpr float mostSocialSecurity = wageBase * ssRate; // 9932.40 in single precision

struct CappedCase {
    const char *label;
    float rate, ceilingWages, soFar, wages;
    float expected;
};

TEST(TaxArithmeticTest, CappedTaxTakesOnlyWhatIsLeftBelowTheCeiling)
{
    const CappedCase cases[] = {
        {"social security below the base", ssRate, wageBase, 0.0f, 2000.0f, 124.0f},
        {"ceiling already reached", ssRate, wageBase, mostSocialSecurity, 2000.0f, 0.0f},
        {"check crosses the ceiling", ssRate, wageBase, mostSocialSecurity - 50.0f, 2000.0f, 50.0f},
        {"FUTA 0.6% of 7000 reached", 0.006f, 7000.0f, 42.0f, 1000.0f, 0.0f},
        {"FUTA crossing 42.00", 0.006f, 7000.0f, 40.0f, 1000.0f, 2.0f},
        {"SUTA limit 0 gives nothing", 0.027f, 0.0f, 0.0f, 1000.0f, 0.0f},
        {"negative wages", ssRate, wageBase, 0.0f, -500.0f, 0.0f},
        {"no rate row", 0.0f, 0.0f, 0.0f, 2000.0f, 0.0f},
    };
    for (const CappedCase &c : cases)
        EXPECT_EQ(cappedTax(c.rate, c.ceilingWages, c.soFar, c.wages), c.expected) << c.label;
}

TEST(TaxArithmeticTest, SocialSecurityWagesStopAtTheWageBase)
{
    EXPECT_EQ(socialSecurityWages(1000.0f, wageBase - 200.0f, wageBase), 200.0f);
    EXPECT_EQ(socialSecurityWages(1000.0f, wageBase + 1.0f, wageBase), 0.0f);
    EXPECT_EQ(socialSecurityWages(1000.0f, wageBase, wageBase), 0.0f);
    EXPECT_EQ(socialSecurityWages(1000.0f, 0.0f, wageBase), 1000.0f);
}

struct AdditionalMedicareCase {
    const char *label;
    float wages, soFar, expected;
};

TEST(TaxArithmeticTest, AdditionalMedicareAbove200000WhateverTheStatus)
{
    const AdditionalMedicareCase cases[] = {
        {"crossing by 1000", 2000.0f, 199000.0f, 9.0f},
        {"already above", 2000.0f, 200001.0f, 18.0f},
        {"exactly reaching", 1000.0f, 199000.0f, 0.0f},
        {"below", 2000.0f, 100000.0f, 0.0f},
        // A married employee is withheld on the same 200,000 (the joint 250,000 is for the return).
        {"married between 200000 and 250000", 2000.0f, 230000.0f, 18.0f},
    };
    for (const AdditionalMedicareCase &c : cases)
        EXPECT_EQ(additionalMedicareTax(c.wages, c.soFar), c.expected) << c.label;
}

TEST(TaxArithmeticTest, StatusKeysAndStandardAmounts)
{
    EXPECT_EQ(bracketKey(QStringLiteral("S"), false), QStringLiteral("S"));
    EXPECT_EQ(bracketKey(QString(), false), QStringLiteral("S"));
    EXPECT_EQ(bracketKey(QStringLiteral("S"), true), QStringLiteral("WS"));
    EXPECT_EQ(bracketKey(QStringLiteral("M"), true), QStringLiteral("WM"));
    EXPECT_EQ(bracketKey(QStringLiteral("H"), true), QStringLiteral("WH"));
    EXPECT_EQ(standardAmount(QStringLiteral("M"), false), 12900.0f);
    EXPECT_EQ(standardAmount(QStringLiteral("H"), false), 8600.0f);
    EXPECT_EQ(standardAmount(QStringLiteral("M"), true), 0.0f);
}

// Weekly 400, single, 2020 W-4: 10% over 5,250 a year, per week.
const Bracket weeklyTenPercent{0.0f, 10.0f, 5250.0f / 52.0f, true};

struct W4Case {
    const char *label;
    float extra, dependents;
    float expected;
};

TEST(TaxArithmeticTest, StepThreeCreditNeverReducesTheExtraWithholding)
{
    const float fraction = 0.01923077f;
    const double w = w4AdjustedWage(fraction, 0.0f, 400.0f, 8600.0f, 0.0f);
    const W4Case cases[] = {
        {"no credit, no extra", 0.0f, 0.0f, 13.37f},
        {"credit above the tax, extra 10", 10.0f, 2000.0f, 10.0f},
        {"credit above the tax, no extra", 0.0f, 2000.0f, 0.0f},
        {"negative extra floors at 0", -20.0f, 0.0f, 0.0f},
        {"negative extra lowers the tax", -3.37f, 0.0f, 10.0f},
    };
    for (const W4Case &c : cases)
        EXPECT_EQ(w4MethodTax(c.extra, weeklyTenPercent, w, fraction, c.dependents), c.expected) << c.label;
}

TEST(TaxArithmeticTest, MissingBracketLeavesOnlyTheExtra)
{
    EXPECT_EQ(allowanceMethodTax(25.0f, Bracket{}, 500.0), 25.0f);
    EXPECT_EQ(w4MethodTax(25.0f, Bracket{}, 500.0, 0.01923077f, 5000.0f), 25.0f);
    EXPECT_EQ(extraOnly(-5.0f), 0.0f);
}

struct DeductionCase {
    const char *label;
    float input, limit, soFar, expected;
};

TEST(TaxArithmeticTest, DeductionsStayWithinTheirAnnualLimit)
{
    const DeductionCase cases[] = {
        {"limit 500, 450 taken, input 100", 100.0f, 500.0f, 450.0f, 50.0f},
        {"limit reached", 100.0f, 500.0f, 500.0f, 0.0f},
        {"limit 0 is no limit", 100.0f, 0.0f, 100000.0f, 100.0f},
        {"negative limit is no limit", 100.0f, -1.0f, 100000.0f, 100.0f},
        {"negative input", -10.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const DeductionCase &c : cases)
        EXPECT_EQ(limitedDeduction(c.input, c.limit, c.soFar), c.expected) << c.label;
    EXPECT_EQ(limitedDeduction(percentOfGross(5.0f, 1234.56f), 0.0f, 0.0f), 61.73f);
}

TEST(TaxArithmeticTest, TaxableWagesNeverBelowZero)
{
    const std::array<float, 7> deductions{100.0f, 200.0f, 300.0f, 0.0f, 0.0f, 0.0f, 5000.0f};
    EXPECT_EQ(taxableWages(1000.0f, deductions, {true, false, true}), 600.0f);
    EXPECT_EQ(taxableWages(1000.0f, deductions, {}), 1000.0f);
    EXPECT_EQ(taxableWages(1000.0f, deductions, {false, false, false, false, false, false, true}), 0.0f);
    // Rows after the seventh change nothing.
    EXPECT_EQ(taxableWages(1000.0f, deductions, {false, false, false, false, false, false, false, true}), 1000.0f);
}

struct AccrualCase {
    const char *label;
    float rate, hours, soFar, cap, expected;
};

TEST(TaxArithmeticTest, AccrualStopsAtTheYearlyCap)
{
    const AccrualCase cases[] = {
        {"cap 40, 38 accrued, 80 hours at 0.05", 0.05f, 80.0f, 38.0f, 40.0f, 2.0f},
        {"cap reached", 0.05f, 80.0f, 40.0f, 40.0f, 0.0f},
        {"cap 0 accrues nothing", 0.05f, 80.0f, 0.0f, 0.0f, 0.0f},
        {"monthly salaried hours", 0.1f, 173.3334f, 0.0f, 1000.0f, 17.33f},
    };
    for (const AccrualCase &c : cases)
        EXPECT_EQ(hoursAccrued(c.rate, c.hours, c.soFar, c.cap), c.expected) << c.label;
}

} // namespace
