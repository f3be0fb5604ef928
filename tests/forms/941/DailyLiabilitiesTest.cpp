#include "forms/941/DailyLiabilities.h"

#include <gtest/gtest.h>

namespace {

const Form941Period q1{2023, 1};

DaySlots daysOf(std::initializer_list<std::pair<int, FormCents::Cents>> values)
{
    DaySlots days{};
    for (const auto &[slot, cents] : values)
        days[size_t(slot)] = {false, cents};
    return days;
}

TEST(DailyLiabilitiesTest, ADifferenceToLineTenGoesToTheLastDayWithALiability)
{
    DaySlots days = daysOf({{5, 1000}, {40, 2000}});
    DailyLiabilities::reconcile(days, q1, 3004);
    EXPECT_EQ(days[5].dValue, 1000);
    EXPECT_EQ(days[40].dValue, 2004);
}

TEST(DailyLiabilitiesTest, WithoutPaychecksLineTenGoesToTheQuartersLastDay)
{
    DaySlots days{};
    DailyLiabilities::reconcile(days, q1, 500);
    EXPECT_FALSE(days[92].bIsEmpty); // March 31
    EXPECT_EQ(days[92].dValue, 500);
}

TEST(DailyLiabilitiesTest, ANegativeDayComesOffTheFollowingDaysThenTheEarlierOnes)
{
    DaySlots days = daysOf({{1, 1000}, {2, -1500}, {3, 400}, {4, 800}});
    DailyLiabilities::reconcile(days, q1, 700);
    // The 1500 lacking takes the 400 and 800 after it, and the last 300 off the day before.
    EXPECT_EQ(days[1].dValue, 700);
    EXPECT_EQ(days[2].dValue, 0);
    EXPECT_EQ(days[3].dValue, 0);
    EXPECT_EQ(days[4].dValue, 0);
}

TEST(DailyLiabilitiesTest, BelowZeroLineTenLeavesEveryDayAtZero)
{
    DaySlots days = daysOf({{1, 1000}, {40, 500}});
    DailyLiabilities::reconcile(days, q1, -200);
    for (const ThisDayResult &day : days)
        EXPECT_GE(day.dValue, 0);
    const std::array<FormCents::Cents, 3> months = DailyLiabilities::months(days);
    EXPECT_EQ(months[0] + months[1] + months[2], 0);
}

TEST(DailyLiabilitiesTest, CreditsReduceFromTheFirstDayOn)
{
    DaySlots days = daysOf({{0, 300}, {10, 300}, {40, 300}});
    DailyLiabilities::applyCredits(days, 450);
    EXPECT_EQ(days[0].dValue, 0);
    EXPECT_EQ(days[10].dValue, 150);
    EXPECT_EQ(days[40].dValue, 300);
}

TEST(DailyLiabilitiesTest, TheRunningMonthDecidesTheNextDayDeposit)
{
    // 60,000 and 40,000 in January reach 100,000 on the second day; February starts afresh.
    EXPECT_EQ(DailyLiabilities::nextDayDepositDay(daysOf({{4, 6000000}, {11, 4000000}}), q1), QDate(2023, 1, 12));
    EXPECT_FALSE(DailyLiabilities::nextDayDepositDay(daysOf({{30, 6000000}, {31, 4000000}}), q1));
}

} // namespace
