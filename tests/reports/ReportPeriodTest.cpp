#include "reports/ReportPeriod.h"

#include "store/Globals.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct ChoiceCase {
    const char *name;
    PeriodChoice choice;
    QDate from;
    QDate to;
};

class PeriodOfChoice : public ::testing::TestWithParam<ChoiceCase>
{ };

TEST_P(PeriodOfChoice, GivesTheFirstAndLastDay)
{
    const ReportPeriod period = ReportPeriod::ofChoice(GetParam().choice);
    EXPECT_EQ(period.from, GetParam().from);
    EXPECT_EQ(period.to, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PeriodOfChoice,
    ::testing::Values(
        ChoiceCase{"ThirdQuarter", {2022, true, 3, false, 1}, QDate(2022, 7, 1), QDate(2022, 9, 30)},
        ChoiceCase{"FourthQuarter", {2021, true, 4, false, 1}, QDate(2021, 10, 1), QDate(2021, 12, 31)},
        ChoiceCase{"February", {2021, false, 1, true, 2}, QDate(2021, 2, 1), QDate(2021, 2, 28)},
        ChoiceCase{"December", {2023, false, 1, true, 12}, QDate(2023, 12, 1), QDate(2023, 12, 31)},
        ChoiceCase{"BothBoxesTheQuarterDecides", {2023, true, 2, true, 11}, QDate(2023, 4, 1), QDate(2023, 6, 30)},
        ChoiceCase{"NeitherBoxTheTaxYearWhateverTheList",
                   {2021, false, 3, false, 5},
                   QDate(taxTableYear, 1, 1),
                   QDate(taxTableYear, 12, 31)}),
    RowName());

TEST(ReportPeriod, RunsUpToTheMidnightAfterItsLastDay)
{
    const ReportPeriod period{QDate(2023, 1, 1), QDate(2023, 1, 31)};
    EXPECT_EQ(period.fromText(), QStringLiteral("2023-01-01 00:00:00"));
    EXPECT_EQ(period.toText(), QStringLiteral("2023-02-01 00:00:00"));
    EXPECT_EQ(period.caption(), QStringLiteral("2023-01-01 - 2023-01-31"));
    EXPECT_EQ(period.condition(), QStringLiteral("DateEndPeriod >= ? AND DateEndPeriod < ?"));
}

TEST(ReportPeriod, OpensOnTheMonthUpToToday)
{
    const ReportPeriod period = ReportPeriod::monthUpTo(QDate(2023, 3, 31));
    EXPECT_EQ(period.from, QDate(2023, 2, 28));
    EXPECT_EQ(period.to, QDate(2023, 3, 31));
}

TEST(ReportPeriod, PlacesOnlyAKnownDateColumnIntoTheStatement)
{
    const QString kept = reportDateColumn;
    const ReportPeriod period{QDate(2023, 1, 1), QDate(2023, 3, 31)};
    reportDateColumn = QStringLiteral("DateSubmitted");
    EXPECT_EQ(period.condition(), QStringLiteral("DateSubmitted >= ? AND DateSubmitted < ?"));
    EXPECT_EQ(reportDateColumnName(), QStringLiteral("DateSubmitted"));
    reportDateColumn = QStringLiteral("S118 OR 1=1 --");
    EXPECT_EQ(period.condition(), QStringLiteral("DateEndPeriod >= ? AND DateEndPeriod < ?"));
    EXPECT_EQ(reportDateColumnName(), QStringLiteral("DateEndPeriod"));
    reportDateColumn = kept;
}

} // namespace
