#include "ReportFixture.h"

#include "reports/TaxCalculator.h"
#include "support/RowName.h"

namespace {

struct LimitCase {
    const char *name;
    double wages, yearToDate, limit;
    double tax, taxed, over, yearToDateTax;
};

class TaxCalculatorLimit : public ::testing::TestWithParam<LimitCase>
{ };

TEST_P(TaxCalculatorLimit, TaxesWagesUpToTheYearlyLimit)
{
    const LimitCase &c = GetParam();
    TaxCalculator::Line line;
    line.wages = c.wages;
    line.yearToDateWages = c.yearToDate;
    TaxCalculator::compute(line, c.limit, 0.001);
    EXPECT_EQ(line.tax, c.tax);
    EXPECT_EQ(line.wagesTaxed, c.taxed);
    EXPECT_EQ(line.wagesOverLimit, c.over);
    EXPECT_EQ(line.yearToDateTax, c.yearToDateTax);
}

INSTANTIATE_TEST_SUITE_P(
    EttCases, TaxCalculatorLimit,
    ::testing::Values(LimitCase{"BelowTheLimit", 2000, 3000, 7000, 2, 2000, 0, 3},
                      LimitCase{"ReachedWithinThePeriod", 4000, 9000, 7000, 2, 2000, 2000, 7},
                      LimitCase{"ReachedBeforeThePeriod", 3000, 12000, 7000, 0, 0, 3000, 7},
                      LimitCase{"ExactlyAtTheLimitBeforeThePeriod", 3000, 10000, 7000, 0, 0, 3000, 7},
                      LimitCase{"YearToDateEqualToTheLimit", 3000, 7000, 7000, 3, 3000, 0, 7},
                      LimitCase{"NoLimit", 3000, 12000, 0, 3, 3000, 0, 12},
                      // To the cent above 131,072, rounded once.
                      LimitCase{"AboveTheCentOfSinglePrecision", 310833.33, 320000.01, 0, 310.83, 310833.33, 0, 320.00},
                      LimitCase{"CrossingAtLargeWages", 310833.33, 317833.33, 7000, 0, 0, 310833.33, 7},
                      LimitCase{"CrossingByCents", 1000.01, 7000.02, 7000, 1, 999.99, 0.02, 7}),
    RowName());

class TaxCalculatorTest : public ReportFixture
{ };

TEST_F(TaxCalculatorTest, CapsEachEmployeeAndGivesARenamedEmployeeOneLine)
{
    run(QStringLiteral(
        "UPDATE T105 SET LName = 'Diaz-Moreno' WHERE SSN = '222-22-2222' AND DateEndPeriod LIKE '2023-02-24%'"));
    const TaxCalculator report = TaxCalculator::read(*db, {QDate(2023, 2, 1), QDate(2023, 2, 28)}, 0.1, 7000);
    EXPECT_EQ(report.employeeCount, 2);
    ASSERT_EQ(report.lines.size(), 2u);
    // Ann: February 2 x 1,600, year to date 4 x 1,600, under the limit.
    EXPECT_EQ(report.lines[0].wages, 3200);
    EXPECT_EQ(report.lines[0].yearToDateWages, 6400);
    EXPECT_EQ(report.lines[0].tax, 3.2);
    // Carl: February 5,000 of a year's 10,000; 3,000 of it above 7,000.
    EXPECT_EQ(report.lines[1].name, QStringLiteral("Carl Diaz-Moreno"));
    EXPECT_EQ(report.lines[1].yearToDateWages, 10000);
    EXPECT_EQ(report.lines[1].wagesOverLimit, 3000);
    EXPECT_EQ(report.lines[1].tax, 2);
    EXPECT_EQ(report.lines[1].yearToDateTax, 7);
}

} // namespace
