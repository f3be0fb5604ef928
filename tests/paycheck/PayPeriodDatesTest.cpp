/*
 * Checks which dates and settings a new pay period starts out with. One parameterised suite
 * compares the default start, worked out from a pay frequency and a given time, with an expected
 * text. The other tests build a whole preset, and one writes it to the working rows and reads the
 * table back. The dates in LastPaycheckDates are static and take precedence over the defaults, so
 * a test that sets them has to clear them again.
 */
#include "paycheck/PayPeriodDates.h"
#include "paycheck/LastPaycheckDates.h"
#include "paycheck/StagingTables.h"
#include "store/CompanyColumns.h"
#include "support/CompanyFixture.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// The default hour, minute and second are non-zero and all different, so a start that keeps the
// time of day can't be mistaken for one set to midnight or 00:00:01.
QDateTime at(int y, int m, int d, int h = 10, int min = 20, int s = 31)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

struct StartCase {
    const char *name;
    const char *frequency;
    QDateTime now;
    const char *start;
};

// "Weekly at 2023-03-15 10:20:31", for readable failure lines.
void PrintTo(const StartCase &c, std::ostream *out)
{
    *out << c.frequency << " at " << c.now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

class DefaultPeriodStart : public ::testing::TestWithParam<StartCase>
{ };

TEST_P(DefaultPeriodStart, FollowsThePayFrequency)
{
    const StartCase &c = GetParam();
    EXPECT_EQ(PayPeriodDates::defaultPeriodStart(QLatin1String(c.frequency), c.now), QLatin1String(c.start));
}

// Both ends count, so weekly goes back 6 days and biweekly 13, while daily goes back one whole
// day. Semimonthly moves from the 1st to the 16th once the day is 16. Monthly starts the day after
// the same day of the month before, and a day past that month's end runs on: 31 March 2023 gives
// 31 February, which is 3 March, and one more day makes 4 March. An unknown frequency gets the
// weekly start.
INSTANTIATE_TEST_SUITE_P(
    EachFrequency, DefaultPeriodStart,
    ::testing::Values(StartCase{"Weekly", "Weekly", at(2023, 3, 15), "2023-03-09 10:20:31"},
                      StartCase{"WeeklyOnTheTwentyFourHourClock", "Weekly", at(2023, 3, 15, 15), "2023-03-09 15:20:31"},
                      StartCase{"DailyAfterALeapDay", "Daily", at(2024, 3, 1), "2024-02-29 10:20:31"},
                      StartCase{"Biweekly", "Biweekly", at(2023, 3, 15), "2023-03-02 10:20:31"},
                      StartCase{"SemimonthlyFirstHalf", "Semimonthly", at(2023, 3, 15), "2023-03-01 00:00:01"},
                      StartCase{"SemimonthlySecondHalf", "Semimonthly", at(2023, 3, 16), "2023-03-16 00:00:01"},
                      StartCase{"Monthly", "Monthly", at(2023, 3, 15), "2023-02-16 00:00:00"},
                      StartCase{"MonthlyAtTheEndOfMarch", "Monthly", at(2023, 3, 31), "2023-03-04 00:00:00"},
                      StartCase{"MonthlyAtTheEndOfALeapYearsMarch", "Monthly", at(2024, 3, 31), "2024-03-03 00:00:00"},
                      StartCase{"MonthlyIntoTheYearBefore", "Monthly", at(2023, 1, 15), "2022-12-16 00:00:00"},
                      StartCase{"MonthlyAtTheEndOfJanuary", "Monthly", at(2023, 1, 31), "2023-01-01 00:00:00"},
                      StartCase{"MonthlyAtTheEndOfTheYear", "Monthly", at(2023, 12, 31), "2023-12-02 00:00:00"},
                      StartCase{"WeeklyInSmallLetters", "weekly", at(2023, 3, 15), "2023-03-09 10:20:31"},
                      StartCase{"AnUnknownFrequencyIsWeekly", "Fortnightly", at(2023, 3, 15), "2023-03-09 10:20:31"}),
    RowName());

class PayPeriodPresetTest : public CompanyFixture
{ };

TEST_F(PayPeriodPresetTest, FirstOpeningEndsTodayAndWritesEveryWorkingRow)
{
    addEmployee({});
    EmployeeRecord second;
    second.firstName = QStringLiteral("Bob");
    second.ssn = QStringLiteral("222-22-2222");
    addEmployee(second);
    // Has to follow both inserts, since it makes the T108 rows that the preset is written to.
    StagingTables::rebuildWorkingRows(*db);

    const QDateTime now = at(2023, 3, 15, 15);
    const PayPeriodPreset preset = PayPeriodDates::preset(CompanyRow::find(*db), now, now, now);
    EXPECT_EQ(preset.startDate, at(2023, 3, 9, 15));
    EXPECT_EQ(preset.endDate, now);
    EXPECT_EQ(preset.payrollDate, now);
    PayPeriodDates::writeToWorkingRows(*db, preset);

    const DataTable rows = query(QStringLiteral("SELECT S127, DateEndPeriod, DateStartPeriod, DateSubmitted, "
                                                "DateLastEdit, S116, S117 FROM T108"));
    // An ASSERT, because with no rows the loop below would check nothing and pass.
    ASSERT_EQ(rows.rowCount(), 2);
    for (const DataTable::Row &row : rows.array) {
        EXPECT_EQ(row[0].text(), "Weekly");
        EXPECT_EQ(row[1].text(), "2023-03-15 15:20:31");
        EXPECT_EQ(row[2].text(), "2023-03-09 15:20:31");
        EXPECT_EQ(row[3].text(), "2023-03-15 15:20:31");
        EXPECT_EQ(row[4].text(), "2023-03-15 15:20:31");
        EXPECT_EQ(row[5].text(), "0.0");
        EXPECT_EQ(row[6].text(), "0.0");
    }
}

TEST(PayPeriodPreset, EmptyCompanySettingsBecomeWeeklyAndZero)
{
    // A company row with only empty cells and no company row at all must lead to the same
    // defaults.
    const std::optional<CompanyRow> empty = CompanyRow(DataTable::Row(T101::Count));
    const QDateTime now = at(2023, 3, 15);
    for (const std::optional<CompanyRow> &company : {empty, std::optional<CompanyRow>()}) {
        const PayPeriodPreset preset = PayPeriodDates::preset(company, now, now, now);
        EXPECT_EQ(preset.frequency, "Weekly");
        EXPECT_EQ(preset.sutaRate, "0");
        EXPECT_EQ(preset.sutaWageLimit, "0");
        EXPECT_EQ(preset.startText, "2023-03-09 10:20:31");
    }
}

TEST(PayPeriodPreset, LaterOpeningsOfferTheLastEnteredDatesWhateverTheFrequency)
{
    LastPaycheckDates::lastEndDate = QStringLiteral("2023-02-28 09:00:00");
    LastPaycheckDates::lastStartDate = QStringLiteral("2023-02-01 09:00:00");
    LastPaycheckDates::lastPayrollDate = QStringLiteral("2023-03-01 09:00:00");
    DataTable::Row row(T101::Count);
    // Monthly from 15 March would by default start on 16 February, so the 1 February checked below
    // can only come from the remembered dates.
    row[T101::PayFrequency] = Cell("Monthly");
    const CompanyRow company(row);
    const QDateTime now = at(2023, 3, 15);
    const PayPeriodPreset preset = PayPeriodDates::preset(company, now, now, now);
    // Cleared as soon as the preset is taken; otherwise later tests in the same process would be
    // offered these dates instead of their own.
    LastPaycheckDates::reset();

    EXPECT_EQ(preset.endText, "2023-02-28 09:00:00");
    EXPECT_EQ(preset.startText, "2023-02-01 09:00:00");
    EXPECT_EQ(preset.payrollText, "2023-03-01 09:00:00");
    EXPECT_EQ(preset.endDate, at(2023, 2, 28, 9, 0, 0));
    EXPECT_EQ(preset.startDate, at(2023, 2, 1, 9, 0, 0));
    EXPECT_EQ(preset.payrollDate, at(2023, 3, 1, 9, 0, 0));
    EXPECT_EQ(preset.frequency, "Monthly");
}

} // namespace
