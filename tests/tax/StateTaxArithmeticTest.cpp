// Tests of the state withholding rules over plain weekly numbers.
#include "ExactPrinting.h"

#include "support/RowName.h"
#include "tax/StateTaxArithmetic.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace StateTaxArithmetic;

// Maine: the lost standard deduction grows with the wage but never past the
// deduction itself (11,000 single, 24,850 married).
TEST(StateTaxArithmetic, MaineAddBackStopsAtTheWholeDeduction)
{
    EXPECT_EQ(maineAddBack(QStringLiteral("S"), 91000_exact / 52, 52), Exact(0));
    EXPECT_EQ(maineAddBack(QStringLiteral("S"), 129000_exact / 52, 52), 5500_exact / 52);
    EXPECT_EQ(maineAddBack(QStringLiteral("S"), 300000_exact / 52, 52), 11000_exact / 52);
    EXPECT_EQ(maineAddBack(QStringLiteral("m"), 400000_exact / 52, 52), 24850_exact / 52);
}

struct Fica {
    const char *name;
    Exact ssTax, medicare, ssTaxYTD, medicareYTD, factor;
    Exact expected;
};

void PrintTo(const Fica &f, std::ostream *out)
{
    *out << f.name;
}

class MassachusettsFica : public testing::TestWithParam<Fica>
{ };

TEST_P(MassachusettsFica, DeductsUpToTwoThousandAYear)
{
    const Fica &f = GetParam();
    EXPECT_EQ(massachusettsFicaDeduction(f.ssTax, f.medicare, f.ssTaxYTD, f.medicareYTD, f.factor), f.expected)
        << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MassachusettsFica,
    testing::Values(Fica{"small paycheck: all of it", 12.40_exact, 2.90_exact, 0, 0, 0.5_exact, 7.65_exact},
                    Fica{"large paycheck: a week's share of the 2,000", 124, 29, 0, 0, 0.5_exact, 2000_exact / 52},
                    Fica{"the year reaches 2,000: what is left", 20, 10, 1500, 490, 0.5_exact, 5},
                    Fica{"the year is past 2,000: nothing", 20, 10, 1700, 400, 0.5_exact, 0}),
    RowName());

// Massachusetts withholds nothing on yearly wages of 8,000 or less, whatever
// the exemptions; above that the computed tax.
TEST(StateTaxArithmetic, MassachusettsLowIncomeLooksAtTheWages)
{
    MassachusettsParameters p;
    p.lowIncome = 8000_exact / 52;
    Bracket fivePercent;
    fivePercent.ratePercent = 5;
    EXPECT_EQ(massachusettsTax(p, fivePercent, 100, 7800_exact / 52, 0.5_exact), Exact(0));
    EXPECT_EQ(massachusettsTax(p, fivePercent, 100, 8100_exact / 52, 0.5_exact), Exact(10));
}

// Louisiana at the 2023 rates: the credit never turns into a negative
// withholding that would eat the employee's extra withholding.
TEST(StateTaxArithmetic, LouisianaCreditAboveTheTaxGivesZero)
{
    EXPECT_EQ(louisianaTax(50, 1, 9, 0.5_exact), Exact(0));
    EXPECT_EQ(louisianaTax(1000, 1, 0, 0.5_exact),
              (0.0185_exact * 1000 + 0.0165_exact * (1000 - 12500_exact / 52) + 0.0075_exact * (1000 - 50000_exact / 52)
               - 4500_exact / 52 * 0.0185_exact)
                  / 0.5_exact);
}

// Utah's 2023 base allowance: 415 single and 830 married a year, phased out by
// 1.3% of the wage above 8,371 or 16,742.
TEST(StateTaxArithmetic, UtahUsesThe2023BaseAllowance)
{
    const Parameters none;
    const Exact wage = 20000_exact / 52;
    EXPECT_EQ(utahTax(QStringLiteral("S"), 4.65_exact, none, wage, 0, 1),
              0.0465_exact * wage - (415_exact / 52 - (wage - 8371_exact / 52) * 1.3_exact / 100));
    EXPECT_EQ(utahTax(QStringLiteral("M"), 4.65_exact, none, wage, 0, 1),
              0.0465_exact * wage - (830_exact / 52 - (wage - 16742_exact / 52) * 1.3_exact / 100));
    // Below the threshold the whole base allowance is credited.
    EXPECT_EQ(utahTax(QStringLiteral("S"), 4.65_exact, none, 8000_exact / 52, 0, 1), Exact(0));
}

// A bracket tax that is an exact half cent a period stays one: Georgia, head of
// household, biweekly 3,846 with two dependents: 99,996 - 5,400 - 6,000 =
// 88,596: 340 + 5.75% x 78,596 = 4,859.27 a year, 186.895 a period.
TEST(StateTaxArithmetic, AnExactHalfCentOfABracketTaxStaysExact)
{
    const Parameters none;
    Bracket top;
    top.lowerBound = 10000_exact / 52;
    top.baseTax = 340_exact / 52;
    top.ratePercent = 5.75_exact;
    const Exact weekly = (3846 * 0.5_exact) - (5400_exact + 6000) / 52;
    EXPECT_EQ(bracketAmount(top, weekly, 0, 0, 0.5_exact), 186.895_exact);
    EXPECT_EQ(finishTax(bracketAmount(top, weekly, 0, 0, 0.5_exact), none, weekly, false).cents(), 186.90);
}

} // namespace
