#include "tax/Money.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct RoundingCase {
    const char *label;
    float value;
    float expected;
};

TEST(MoneyTest, RoundsToCentsWithHalvesAwayFromZero)
{
    const RoundingCase cases[] = {
        {"below half", 12.344f, 12.34f},
        {"typed half cent", 10.005f, 10.01f},
        {"negative half cent", -10.005f, -10.01f},
        {"biweekly share of 52000", 52000.0f * 0.03846154f, 2000.0f},
        {"percent of gross", (5.0f * 1234.56f) / 100.0f, 61.73f},
        {"monthly accrual hours", 0.1f * 173.3334f, 17.33f},
        {"zero", 0.0f, 0.0f},
    };
    for (const RoundingCase &c : cases)
        EXPECT_EQ(Money::roundToCents(c.value), c.expected) << c.label;
}

TEST(MoneyTest, NonFiniteAmountsBecomeZero)
{
    EXPECT_EQ(Money::roundToCents(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(Money::roundToCents(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Money::atLeastZero(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

} // namespace
