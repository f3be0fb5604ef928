#include "ExactPrinting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A double counts as the decimal that reads back to it, not as its binary
// value: 0.1 is 0.1, 19.225 is 19.225, 310833.33 is 310833.33.
TEST(ExactTest, ADoubleIsItsShortestDecimal)
{
    EXPECT_EQ(Exact::of(0.1), 1_exact / 10);
    EXPECT_EQ(Exact::of(19.225), 19.225_exact);
    EXPECT_EQ(Exact::of(0.4615384), 4615384_exact / 10000000);
    EXPECT_EQ(Exact::of(104166.66), 104166.66_exact);
    EXPECT_EQ(Exact::of(310833.33), 310833.33_exact);
    EXPECT_EQ(Exact::of(99999999.99), 99999999.99_exact);
    EXPECT_EQ(Exact::of(-2.5), -5_exact / 2);
    EXPECT_EQ(Exact::of(0.1 + 0.2), 0.30000000000000004_exact);
    EXPECT_EQ(Exact::of(1e-300), 0); // far below anything the engine counts
    EXPECT_FALSE(Exact::of(std::numeric_limits<double>::infinity()).isUsable());
    EXPECT_FALSE(Exact::of(std::numeric_limits<double>::quiet_NaN()).isUsable());
    EXPECT_FALSE(Exact::of(3e38).isUsable());
}

// A float would count as its binary value widened (0.1f as 0.100000001490116...),
// so the engine takes none.
template <typename Number> constexpr bool takes = requires(Number n)
{
    Exact::of(n);
};
static_assert(takes<double> && !takes<float>);

// Cents come out as the double whose shortest decimal is those cents, at any size.
TEST(ExactTest, CentsAreTheDoubleOfTheCents)
{
    EXPECT_EQ((310833.334_exact).cents(), 310833.33);
    EXPECT_EQ((99999999.985_exact).cents(), 99999999.99);
    EXPECT_EQ((2400 - 180 - 148.8_exact - 34.8_exact).cents(), 2036.4);
    EXPECT_EQ((-0.125_exact).cents(), -0.13);
    EXPECT_EQ((1_exact / 0).cents(), 0.0);
}

TEST(ExactTest, ATextIsReadAsTheLenientReadingReadsIt)
{
    EXPECT_EQ(Exact::ofText(u"2082.2916666666665"), 20822916666666665_exact / 10000000000000);
    EXPECT_EQ(Exact::ofText(u"  5.75% of wages"), 575_exact / 100);
    EXPECT_EQ(Exact::ofText(u"-1.5e3"), -1500);
    EXPECT_EQ(Exact::ofText(u"2.5E-2"), 1_exact / 40);
    EXPECT_EQ(Exact::ofText(u"52."), 52);
    EXPECT_EQ(Exact::ofText(u"abc"), 0);
    EXPECT_EQ(Exact::ofText(u""), 0);
    EXPECT_EQ(Exact::ofText(u"7e"), 7); // an "e" without digits ends the number
}

// The two half-cent withholdings of Pub 15-T (2023) Worksheet 1A that binary
// floating point rounded down, and rounding halves away from zero.
TEST(ExactTest, AnExactHalfCentRoundsAwayFromZero)
{
    EXPECT_EQ(((5147_exact + 0.22_exact * (49979 - 49975_exact)) / 24).rounded(2), 214.50_exact);
    EXPECT_EQ(((2573.50_exact + 0.22_exact * (29308 - 29288_exact)) / 52).rounded(2), 49.58_exact);
    EXPECT_EQ((4859.27_exact / 26).rounded(2), 186.90_exact);
    EXPECT_EQ((-0.125_exact).rounded(2), -0.13_exact);
    EXPECT_EQ((0.124999_exact).rounded(2), 0.12_exact);
    EXPECT_EQ((12.5_exact).rounded(0), 13);
    EXPECT_EQ((-12.5_exact).rounded(0), -13);
    EXPECT_EQ((12.49_exact).rounded(0), 12);
    EXPECT_EQ((214.495_exact).cents(), 214.5);
}

TEST(ExactTest, QuotientsStayExact)
{
    const Exact weekly = 49975_exact / 52;
    EXPECT_EQ(weekly * 52, 49975);
    EXPECT_EQ(1_exact / 3 + 1_exact / 6, 1_exact / 2);
    EXPECT_EQ((7_exact / 2).truncated(), 3);
    EXPECT_EQ((-7_exact / 2).truncated(), -3);
    EXPECT_TRUE(1_exact / 3 < 0.3334_exact);
    EXPECT_TRUE(larger(-1, 0) == 0);
    EXPECT_TRUE(smaller(-1, 0) == -1);
    EXPECT_FALSE((1_exact / 0).isUsable());
}

// Numbers that no longer fit are carried on to 18 decimal places; beyond the
// range, the number becomes unusable and converts to 0.
TEST(ExactTest, NumbersBeyondTheRangeAreCarriedOnOrGiveZero)
{
    Exact third = 1_exact / 3;
    for (int i = 0; i < 12; ++i)
        third = third * (1_exact / 7) * 7;
    EXPECT_NEAR(third.toDouble(), 1.0 / 3.0, 1e-15);
    Exact sum = 0;
    for (int d = 2; d < 120; ++d)
        sum += 1_exact / d;
    EXPECT_NEAR(sum.toDouble(), 4.3605349540200615, 1e-15);
    EXPECT_EQ(sum.cents(), 4.36);

    const Exact huge = 1e20_exact * 1e20_exact;
    EXPECT_FALSE(huge.isUsable());
    EXPECT_FALSE((huge + 1).isUsable());
    EXPECT_FALSE(huge < 1 || huge > 1 || huge == 1);
    EXPECT_EQ(huge.toDouble(), 0.0);
    EXPECT_EQ(huge.cents(), 0.0);
}

} // namespace
