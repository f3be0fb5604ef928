#include "tax/Money.h"

#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct RoundingCase {
    const char *label;
    double value;
    double expected;
};

TEST(MoneyTest, RoundsToCentsWithHalvesAwayFromZero)
{
    const RoundingCase cases[] = {
        {"below half", 12.344, 12.34},
        {"typed half cent", 10.005, 10.01},
        {"negative half cent", -10.005, -10.01},
        {"biweekly share of 52000", 52000.0 * 0.03846154, 2000.0},
        {"percent of gross", (5.0 * 1234.56) / 100.0, 61.73},
        {"monthly accrual hours", 0.1 * 173.3334, 17.33},
        {"zero", 0.0, 0.0},
        {"a sum of cents a hair off", 0.1 + 0.2, 0.3},
        {"above 131,072", 310833.33, 310833.33},
        {"the largest yearly entry", 99999999.99, 99999999.99},
    };
    for (const RoundingCase &c : cases)
        EXPECT_EQ(Money::roundToCents(c.value), c.expected) << c.label;
}

// The shortest decimal of a money figure is its cents, at any size the entries allow.
TEST(MoneyTest, AFigureReadsAsItsCents)
{
    for (const char *cents : {"310833.33", "2036.4", "99999999.99", "0.01", "131072.01", "16777216.03"})
        EXPECT_EQ(NumberText::shortest(Money::roundToCents(QString::fromLatin1(cents).toDouble())),
                  QString::fromLatin1(cents))
            << cents;
}

TEST(MoneyTest, NonFiniteAmountsBecomeZero)
{
    EXPECT_EQ(Money::roundToCents(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(Money::roundToCents(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(Money::atLeastZero(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

} // namespace
