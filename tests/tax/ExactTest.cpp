#include "ExactPrinting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A single-precision value counts as the decimal that reads back to it, not
// as its binary value: 0.1f is 0.1, 19.225f is 19.225.
TEST(ExactTest, ASinglePrecisionValueIsItsShortestDecimal)
{
    EXPECT_EQ(Exact::of(0.1f), 1_exact / 10);
    EXPECT_EQ(Exact::of(19.225f), 19.225_exact);
    EXPECT_EQ(Exact::of(0.4615384f), 4615384_exact / 10000000);
    EXPECT_EQ(Exact::of(104166.66f), 104166.66_exact);
    EXPECT_EQ(Exact::of(-2.5f), -5_exact / 2);
    EXPECT_FALSE(Exact::of(std::numeric_limits<float>::infinity()).isUsable());
    EXPECT_FALSE(Exact::of(std::numeric_limits<float>::quiet_NaN()).isUsable());
    EXPECT_FALSE(Exact::of(3e38f).isUsable());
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
    EXPECT_EQ((214.495_exact).cents(), 214.5f);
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
    EXPECT_EQ(sum.cents(), 4.36f);

    const Exact huge = 1e20_exact * 1e20_exact;
    EXPECT_FALSE(huge.isUsable());
    EXPECT_FALSE((huge + 1).isUsable());
    EXPECT_FALSE(huge < 1 || huge > 1 || huge == 1);
    EXPECT_EQ(huge.toSingle(), 0.0f);
}

} // namespace
