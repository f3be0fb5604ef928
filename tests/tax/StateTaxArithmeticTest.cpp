// Tests of the state withholding rules over plain weekly numbers.
#include "tax/StateTaxArithmetic.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace StateTaxArithmetic;

// Maine: the lost standard deduction grows with the wage but never past the
// deduction itself (11,000 single, 24,850 married).
TEST(StateTaxArithmetic, MaineAddBackStopsAtTheWholeDeduction)
{
    EXPECT_EQ(maineAddBack(QStringLiteral("S"), 91000.0f / 52.0f, 52.0f), 0.0f);
    EXPECT_FLOAT_EQ(maineAddBack(QStringLiteral("S"), 129000.0f / 52.0f, 52.0f), 5500.0f / 52.0f);
    EXPECT_FLOAT_EQ(maineAddBack(QStringLiteral("S"), 300000.0f / 52.0f, 52.0f), 11000.0f / 52.0f);
    EXPECT_FLOAT_EQ(maineAddBack(QStringLiteral("m"), 400000.0f / 52.0f, 52.0f), 24850.0f / 52.0f);
}

struct Fica {
    const char *label;
    float ssTax, medicare, ssTaxYTD, medicareYTD, factor;
    float expected;
};

void PrintTo(const Fica &f, std::ostream *out)
{
    *out << f.label;
}

class MassachusettsFica : public testing::TestWithParam<Fica>
{
};

TEST_P(MassachusettsFica, DeductsUpToTwoThousandAYear)
{
    const Fica &f = GetParam();
    EXPECT_FLOAT_EQ(massachusettsFicaDeduction(f.ssTax, f.medicare, f.ssTaxYTD, f.medicareYTD, f.factor), f.expected)
        << f.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, MassachusettsFica, testing::Values(
    Fica{"small paycheck: all of it", 12.40f, 2.90f, 0, 0, 0.5f, 7.65f},
    Fica{"large paycheck: a week's share of the 2,000", 124.0f, 29.0f, 0, 0, 0.5f, 2000.0f / 52.0f},
    Fica{"the year reaches 2,000: what is left", 20.0f, 10.0f, 1500.0f, 490.0f, 0.5f, 5.0f},
    Fica{"the year is past 2,000: nothing", 20.0f, 10.0f, 1700.0f, 400.0f, 0.5f, 0.0f}));

// Massachusetts withholds nothing on yearly wages of 8,000 or less, whatever
// the exemptions; above that the computed tax.
TEST(StateTaxArithmetic, MassachusettsLowIncomeLooksAtTheWages)
{
    MassachusettsParameters p;
    p.lowIncome = 8000.0f / 52.0f;
    Bracket fivePercent;
    fivePercent.ratePercent = 5.0f;
    EXPECT_EQ(massachusettsTax(p, fivePercent, 100.0f, 7800.0f / 52.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(massachusettsTax(p, fivePercent, 100.0f, 8100.0f / 52.0f, 0.5f), 10.0f);
}

// Louisiana at the 2023 rates: the credit never turns into a negative
// withholding that would eat the employee's extra withholding.
TEST(StateTaxArithmetic, LouisianaCreditAboveTheTaxGivesZero)
{
    EXPECT_EQ(louisianaTax(50.0f, 1.0f, 9.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(louisianaTax(1000.0f, 1.0f, 0.0f, 0.5f),
                    (0.0185f * 1000.0f + 0.0165f * (1000.0f - 12500.0f / 52.0f) + 0.0075f * (1000.0f - 50000.0f / 52.0f)
                     - 4500.0f / 52.0f * 0.0185f)
                        / 0.5f);
}

// Utah's 2023 base allowance: 415 single and 830 married a year, phased out by
// 1.3% of the wage above 8,371 or 16,742.
TEST(StateTaxArithmetic, UtahUsesThe2023BaseAllowance)
{
    const Parameters none;
    const float wage = 20000.0f / 52.0f;
    EXPECT_FLOAT_EQ(utahTax(QStringLiteral("S"), 4.65f, none, wage, 0, 1.0f),
                    0.0465f * wage - (415.0f / 52.0f - (wage - 8371.0f / 52.0f) * 1.3f / 100.0f));
    EXPECT_FLOAT_EQ(utahTax(QStringLiteral("M"), 4.65f, none, wage, 0, 1.0f),
                    0.0465f * wage - (830.0f / 52.0f - (wage - 16742.0f / 52.0f) * 1.3f / 100.0f));
    // Below the threshold the whole base allowance is credited.
    EXPECT_EQ(utahTax(QStringLiteral("S"), 4.65f, none, 8000.0f / 52.0f, 0, 1.0f), 0.0f);
}

} // namespace
