/*
 * Checks the arithmetic of payroll taxes, deductions and accrued hours on plain numbers, with no
 * database involved. Most tests walk through a table of labelled rows, pass the exact decimal
 * inputs to one function and compare the result with a double in whole cents, without a tolerance.
 * A mismatch doesn't stop the loop, and the label tells which row failed. The W-4 tests share one
 * bracket and one annual wage, so changing either moves the expected amounts of several rows.
 */
#include "ExactPrinting.h"

#include "tax/TaxArithmetic.h"

#include <gtest/gtest.h>

namespace {

using namespace TaxArithmetic;

const Exact ssRate = 0.062_exact;
const Exact wageBase = 160200;
// This is 0.062 x 160,200. The three constants have to change together, or the rows at and just
// below the ceiling no longer test the ceiling.
const Exact mostSocialSecurity = 9932.40_exact;

// The ceiling is given in wages but soFar is tax already withheld, unlike in UnemploymentCase,
// where both are wages. For FUTA the ceiling is 0.006 x 7,000 = 42.00, so with 40 withheld only
// 2.00 is left of the 6.00 due.
struct CappedCase {
    const char *label;
    Exact rate, ceilingWages, soFar, wages;
    double expected;
};

TEST(TaxArithmeticTest, CappedTaxTakesOnlyWhatIsLeftBelowTheCeiling)
{
    const CappedCase cases[] = {
        {"social security below the base", ssRate, wageBase, 0, 2000, 124.0},
        {"ceiling already reached", ssRate, wageBase, mostSocialSecurity, 2000, 0.0},
        {"check crosses the ceiling", ssRate, wageBase, mostSocialSecurity - 50, 2000, 50.0},
        {"FUTA 0.6% of 7000 reached", 0.006_exact, 7000, 42, 1000, 0.0},
        {"FUTA crossing 42.00", 0.006_exact, 7000, 40, 1000, 2.0},
        {"SUTA limit 0 gives nothing", 0.027_exact, 0, 0, 1000, 0.0},
        {"negative wages", ssRate, wageBase, 0, -500, 0.0},
        {"no rate row", 0, 0, 0, 2000, 0.0},
        {"an exact half cent rounds up", 0.027_exact, 9500, 0, 1000.5_exact, 27.01},
    };
    for (const CappedCase &c : cases)
        EXPECT_EQ(cappedTax(c.rate, c.ceilingWages, c.soFar, c.wages), c.expected) << c.label;
}

// Here wagesSoFar counts wages, not tax. With 6,375 already paid, 625 of the next 900 lie below
// 7,000, and 625 x 0.006 = 3.75.
struct UnemploymentCase {
    const char *label;
    Exact rate, wageLimit, wagesSoFar, wages;
    double expected;
};

TEST(TaxArithmeticTest, UnemploymentTaxIsTheRateOnTheWagesLeftBelowTheLimit)
{
    const UnemploymentCase cases[] = {
        {"below 7,000", 0.006_exact, 7000, 0, 1000, 6.00},
        // 6,800 of gross less 425 of a section 125 plan: 38.25, not 40.80.
        {"wages after a cafeteria plan", 0.006_exact, 7000, 0, 6375, 38.25},
        {"crossing 7,000", 0.006_exact, 7000, 6375, 900, 3.75},
        {"7,000 reached", 0.006_exact, 7000, 7000, 1000, 0.00},
        {"above 7,000 already", 0.006_exact, 7000, 7000.01_exact, 1000, 0.00},
        {"a state limit", 0.034_exact, 9500, 9000, 1000, 17.00},
        {"limit 0 gives nothing", 0.027_exact, 0, 0, 1000, 0.00},
        {"negative wages", 0.006_exact, 7000, 0, -500, 0.00},
    };
    for (const UnemploymentCase &c : cases)
        EXPECT_EQ(unemploymentTax(c.rate, c.wageLimit, c.wagesSoFar, c.wages), c.expected) << c.label;
}

TEST(TaxArithmeticTest, SocialSecurityWagesStopAtTheWageBase)
{
    EXPECT_EQ(socialSecurityWages(1000, wageBase - 200, wageBase), 200.0);
    // One dollar past the base must give 0, not -1.
    EXPECT_EQ(socialSecurityWages(1000, wageBase + 1, wageBase), 0.0);
    EXPECT_EQ(socialSecurityWages(1000, wageBase, wageBase), 0.0);
    EXPECT_EQ(socialSecurityWages(1000, 0, wageBase), 1000.0);
    // What is left of the base after 104,166.66, to the cent (single precision gave 56,033.35).
    EXPECT_EQ(socialSecurityWages(104166.66_exact, 104166.66_exact, wageBase), 56033.34);
}

// The amount so far is wages, and only the part above 200,000 is taxed, at 0.9%: 199,000 + 2,000
// is over by 1,000, which gives 9.00. Landing exactly on 200,000 is not yet above it.
struct AdditionalMedicareCase {
    const char *label;
    Exact wages, soFar;
    double expected;
};

TEST(TaxArithmeticTest, AdditionalMedicareAbove200000WhateverTheStatus)
{
    const AdditionalMedicareCase cases[] = {
        {"crossing by 1000", 2000, 199000, 9.0},
        {"already above", 2000, 200001, 18.0},
        {"exactly reaching", 1000, 199000, 0.0},
        {"below", 2000, 100000, 0.0},
        // A married employee is withheld on the same 200,000 (the joint 250,000 is for the return).
        {"married between 200000 and 250000", 2000, 230000, 18.0},
        {"an exact half cent rounds up", 50, 200001, 0.45},
    };
    for (const AdditionalMedicareCase &c : cases)
        EXPECT_EQ(additionalMedicareTax(c.wages, c.soFar), c.expected) << c.label;
}

TEST(TaxArithmeticTest, StatusKeysAndStandardAmounts)
{
    EXPECT_EQ(bracketKey(QStringLiteral("S"), false), QStringLiteral("S"));
    // An empty status falls back to single. With the flag set the key gets a W in front, which
    // selects the Step 2 rows of the bracket table, and the standard amount drops to 0.
    EXPECT_EQ(bracketKey(QString(), false), QStringLiteral("S"));
    EXPECT_EQ(bracketKey(QStringLiteral("S"), true), QStringLiteral("WS"));
    EXPECT_EQ(bracketKey(QStringLiteral("M"), true), QStringLiteral("WM"));
    EXPECT_EQ(bracketKey(QStringLiteral("H"), true), QStringLiteral("WH"));
    EXPECT_TRUE(standardAmount(QStringLiteral("M"), false) == 12900);
    EXPECT_TRUE(standardAmount(QStringLiteral("H"), false) == 8600);
    EXPECT_TRUE(standardAmount(QStringLiteral("M"), true) == 0);
}

// The per-period figures of the tables are the published annual ones again
// once multiplied back, to the cent.
TEST(TaxArithmeticTest, TableFiguresPerPeriodGiveThePublishedAnnualFigures)
{
    // The table figures are cut-off quotients, so multiplying back misses the annual amount by a
    // tiny fraction: 179.16666666666666 x 24 is just under 4,300. Rounding to the cent is what
    // restores it.
    EXPECT_TRUE(annualFigure(Exact::ofText(u"1598.2876712328768"), 365) == 583375); // 583,375 / 365
    EXPECT_TRUE(annualFigure(Exact::ofText(u"1675.6410256410256"), 52) == 87133.33_exact);
    EXPECT_TRUE(annualFigure(Exact::ofText(u"179.16666666666666"), 24) == 4300);
    // 2,441 x 24 = 58,584, less 8,600 and 5 is 49,979. The next line takes two allowances of 4,300
    // a year from 1,925 x 52 = 100,100.
    EXPECT_TRUE(w4AdjustedAnnualWage(2441, 24, 0, 8600, 5) == 49979);
    EXPECT_TRUE(allowanceAdjustedAnnualWage(1925, 52, 2, Exact::ofText(u"82.6923076923077")) == 91500);
}

// Weekly 400, single, 2020 W-4: 10% over 5,250 a year; 400 x 52 - 8,600 = 12,200:
// 10% x 6,950 = 695, / 52 = 13.365.
const Bracket weeklyTenPercent{0, 10, 5250_exact / 52, true};
const Exact weeklyAnnualWage = w4AdjustedAnnualWage(400, 52, 0, 8600, 0);

struct W4Case {
    const char *label;
    Exact extra, dependents;
    double expected;
};

// The credit is taken off first and the tax stops at 0 before the extra is added: 695 a year
// against a credit of 2,000 leaves 0, and the extra 10 stays whole. Only a negative extra can
// lower the tax, and the sum stops at 0 again.
TEST(TaxArithmeticTest, StepThreeCreditNeverReducesTheExtraWithholding)
{
    const W4Case cases[] = {
        {"no credit, no extra: an exact half cent rounds up", 0, 0, 13.37},
        {"credit above the tax, extra 10", 10, 2000, 10.0},
        {"credit above the tax, no extra", 0, 2000, 0.0},
        {"negative extra floors at 0", -20, 0, 0.0},
        {"negative extra lowers the tax", -3.37_exact, 0, 10.0},
    };
    for (const W4Case &c : cases)
        EXPECT_EQ(w4MethodTax(c.extra, weeklyTenPercent, weeklyAnnualWage, 52, c.dependents), c.expected) << c.label;
}

TEST(TaxArithmeticTest, MissingBracketOrPeriodLeavesOnlyTheExtra)
{
    // With no bracket found, or 0 periods to divide by, no tax is computed and the extra alone
    // remains; the credit of 5,000 doesn't touch it.
    EXPECT_EQ(allowanceMethodTax(25, Bracket{}, 26000, 52), 25.0);
    EXPECT_EQ(w4MethodTax(25, Bracket{}, 26000, 52, 5000), 25.0);
    EXPECT_EQ(w4MethodTax(25, weeklyTenPercent, 26000, 0, 0), 25.0);
    EXPECT_EQ(extraOnly(-5), 0.0);
}

// A limit of 0 or less means no limit here, the opposite of cappedTax, unemploymentTax and
// hoursAccrued, where 0 leaves nothing.
struct DeductionCase {
    const char *label;
    Exact input, limit, soFar;
    double expected;
};

TEST(TaxArithmeticTest, DeductionsStayWithinTheirAnnualLimit)
{
    const DeductionCase cases[] = {
        {"limit 500, 450 taken, input 100", 100, 500, 450, 50.0},
        {"limit reached", 100, 500, 500, 0.0},
        {"limit 0 is no limit", 100, 0, 100000, 100.0},
        {"negative limit is no limit", 100, -1, 100000, 100.0},
        {"negative input", -10, 0, 0, 0.0},
    };
    for (const DeductionCase &c : cases)
        EXPECT_EQ(limitedDeduction(c.input, c.limit, c.soFar), c.expected) << c.label;
    // The limit is 0, so only the rounding acts: 61.728 becomes 61.73, and below an exact 61.725
    // goes up to the same cent.
    EXPECT_EQ(limitedDeduction(percentOfGross(5, 1234.56_exact), 0, 0), 61.73);
    EXPECT_EQ(limitedDeduction(percentOfGross(5, 1234.5_exact), 0, 0), 61.73); // 61.725
}

TEST(TaxArithmeticTest, TaxableWagesNeverBelowZero)
{
    // Each flag tells whether the deduction at the same position lowers the taxable wage: the
    // first and third take 100 + 300 from 1,000. Flags left out count as false.
    const std::array<double, 7> deductions{100.0, 200.0, 300.0, 0.0, 0.0, 0.0, 5000.0};
    EXPECT_EQ(taxableWages(1000, deductions, {true, false, true}), 600.0);
    EXPECT_EQ(taxableWages(1000, deductions, {}), 1000.0);
    EXPECT_EQ(taxableWages(1000, deductions, {false, false, false, false, false, false, true}), 0.0);
    // Rows after the seventh change nothing.
    EXPECT_EQ(taxableWages(1000, deductions, {false, false, false, false, false, false, false, true}), 1000.0);
}

// The cap is in hours: 80 x 0.05 would add 4, but 38 of 40 are already there, so 2 are accrued.
struct AccrualCase {
    const char *label;
    Exact rate, hours, soFar, cap;
    double expected;
};

TEST(TaxArithmeticTest, AccrualStopsAtTheYearlyCap)
{
    const AccrualCase cases[] = {
        {"cap 40, 38 accrued, 80 hours at 0.05", 0.05_exact, 80, 38, 40, 2.0},
        {"cap reached", 0.05_exact, 80, 40, 40, 0.0},
        {"cap 0 accrues nothing", 0.05_exact, 80, 0, 0, 0.0},
        {"monthly salaried hours", 0.1_exact, 173.3334_exact, 0, 1000, 17.33},
    };
    for (const AccrualCase &c : cases)
        EXPECT_EQ(hoursAccrued(c.rate, c.hours, c.soFar, c.cap), c.expected) << c.label;
}

} // namespace
