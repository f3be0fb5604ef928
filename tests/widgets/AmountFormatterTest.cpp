#include "widgets/AmountFormatter.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(AmountFormatterTest, GroupsByThreeWithTwoDecimalsHalvesToEven)
{
    const struct {
        float amount;
        const char *expected;
    } cases[] = {
        {1234.5f, "1,234.50"},          {0.0f, "0.00"},     {-3.456f, "-3.46"},
        {1000000.0f, "1,000,000.00"},   {0.125f, "0.12"},   {0.375f, "0.38"},
        {999.995f, "999.99"}, // the float lies just below the half
        {-1234567.0f, "-1,234,567.00"}, {100.0f, "100.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatAmount(c.amount), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(AmountFormatterTest, FollowsTheUsersLocaleSeparators)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatAmount(1234.5f), QStringLiteral("1.234,50"));
    QLocale::setDefault(previous);
}

TEST(AmountFormatterTest, NotANumberGivesEmptyText)
{
    EXPECT_EQ(formatAmount(std::numeric_limits<float>::quiet_NaN()), QString());
    EXPECT_EQ(&amountFormatter(), &amountFormatter());
}

// Totals over many paychecks are kept in double precision: their cent stays.
TEST(AmountFormatterTest, ATotalAboveWhatSinglePrecisionHoldsKeepsItsCent)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(amountFormatter().format(1234567.89), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(amountFormatter().format(250000.01), QStringLiteral("250,000.01"));
}
