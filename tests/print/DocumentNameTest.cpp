#include "print/DocumentName.h"

#include "support/CoreTestEnvironment.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(DocumentNameTest, AListIsNamedByTodayTheProgramsClockSays)
{
    const HeldClock clock{QDateTime(QDate(2026, 12, 27), QTime(23, 59))};
    EXPECT_EQ(DocumentName::dated(QStringLiteral("Paychecks")), QStringLiteral("Paychecks 2026-12-27"));
}

TEST(DocumentNameTest, AFormIsNamedByItsYearOrQuarter)
{
    EXPECT_EQ(DocumentName::ofYear(QStringLiteral("Form 940"), 2023), QStringLiteral("Form 940 2023"));
    EXPECT_EQ(DocumentName::ofQuarter(QStringLiteral("Form 941"), 2023, 2), QStringLiteral("Form 941 2023 Q2"));
}

struct PeriodName {
    const char *name;
    QDate from;
    QDate to;
    const char *document;
};

void PrintTo(const PeriodName &row, std::ostream *out)
{
    *out << row.name;
}

class DocumentPeriodTest : public ::testing::TestWithParam<PeriodName>
{ };

TEST_P(DocumentPeriodTest, AReportIsNamedByItsPeriodAsBrieflyAsItAllows)
{
    EXPECT_EQ(DocumentName::ofPeriod(QStringLiteral("Employee Detail"), GetParam().from, GetParam().to),
              QLatin1String(GetParam().document));
}

INSTANTIATE_TEST_SUITE_P(
    Periods, DocumentPeriodTest,
    ::testing::Values(
        PeriodName{"a whole year", {2023, 1, 1}, {2023, 12, 31}, "Employee Detail 2023"},
        PeriodName{"the first quarter", {2023, 1, 1}, {2023, 3, 31}, "Employee Detail 2023 Q1"},
        PeriodName{"the fourth quarter", {2023, 10, 1}, {2023, 12, 31}, "Employee Detail 2023 Q4"},
        PeriodName{"a leap February", {2024, 2, 1}, {2024, 2, 29}, "Employee Detail 2024-02"},
        PeriodName{
            "February short of its last day", {2024, 2, 1}, {2024, 2, 28}, "Employee Detail 2024-02-01 to 2024-02-28"},
        PeriodName{"three months across two quarters",
                   {2023, 2, 1},
                   {2023, 4, 30},
                   "Employee Detail 2023-02-01 to 2023-04-30"},
        PeriodName{"two whole months", {2023, 4, 1}, {2023, 5, 31}, "Employee Detail 2023-04-01 to 2023-05-31"},
        PeriodName{"a month up to today", {2023, 3, 20}, {2023, 4, 20}, "Employee Detail 2023-03-20 to 2023-04-20"},
        PeriodName{"across the new year", {2023, 12, 1}, {2024, 2, 29}, "Employee Detail 2023-12-01 to 2024-02-29"},
        PeriodName{"one day", {2023, 7, 4}, {2023, 7, 4}, "Employee Detail 2023-07-04 to 2023-07-04"}),
    RowName());

} // namespace
