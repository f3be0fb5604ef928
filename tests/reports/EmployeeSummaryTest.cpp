#include "ReportFixture.h"

#include "reports/EmployeeSummary.h"
#include "store/SQLiteError.h"

namespace {

const ReportPeriod firstQuarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};

class EmployeeSummaryTest : public ReportFixture
{ };

TEST_F(EmployeeSummaryTest, SumsEachEmployeesQuarterAndTheGrandTotal)
{
    const EmployeeSummary summary = EmployeeSummary::read(*db, firstQuarter);
    ASSERT_EQ(summary.lines.size(), 2u);
    // Ann: six paychecks of 1,600.00 gross, 1,317.60 net, 9.60 FUTA, 43.20 SUTA.
    EXPECT_EQ(summary.lines[0].ssn, QStringLiteral("111-11-1111"));
    EXPECT_EQ(summary.lines[0].firstName, QStringLiteral("Ann"));
    EXPECT_DOUBLE_EQ(summary.lines[0].grossPay, 9600.00);
    EXPECT_DOUBLE_EQ(summary.lines[0].netPay, 7905.60);
    EXPECT_DOUBLE_EQ(summary.lines[0].futa, 57.60);
    EXPECT_DOUBLE_EQ(summary.lines[0].suta, 259.20);
    // Carl: six of 2,500.00, 1,983.75, 15.00 and 67.50.
    EXPECT_DOUBLE_EQ(summary.lines[1].grossPay, 15000.00);
    EXPECT_DOUBLE_EQ(summary.lines[1].netPay, 11902.50);
    EXPECT_DOUBLE_EQ(summary.lines[1].futa, 90.00);
    EXPECT_DOUBLE_EQ(summary.lines[1].suta, 405.00);
    EXPECT_DOUBLE_EQ(summary.total.grossPay, 24600.00);
    EXPECT_DOUBLE_EQ(summary.total.netPay, 19808.10);
    EXPECT_DOUBLE_EQ(summary.total.futa, 147.60);
    EXPECT_DOUBLE_EQ(summary.total.suta, 664.20);
}

TEST_F(EmployeeSummaryTest, CountsAPaycheckOnTheLastDayButNotOneAtTheNextMidnight)
{
    addPaycheck(ann(QStringLiteral("2023-03-31 18:00:00"), 2001));
    addPaycheck(ann(QStringLiteral("2023-04-01 00:00:00"), 2002));
    const EmployeeSummary summary = EmployeeSummary::read(*db, firstQuarter);
    EXPECT_DOUBLE_EQ(summary.lines[0].grossPay, 7 * 1600.00);
    const EmployeeSummary april = EmployeeSummary::read(*db, {QDate(2023, 4, 1), QDate(2023, 4, 30)});
    ASSERT_EQ(april.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(april.lines[0].grossPay, 1600.00);
}

TEST_F(EmployeeSummaryTest, GivesOneLinePerNameOfAnSsn)
{
    StoredPaycheck renamed = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    renamed.lastName = QStringLiteral("Baker-Ellis");
    addPaycheck(renamed);
    EXPECT_EQ(EmployeeSummary::read(*db, firstQuarter).lines.size(), 3u);
}

TEST_F(EmployeeSummaryTest, AnEmptyPeriodHasNoLinesAndZeroTotals)
{
    const EmployeeSummary summary = EmployeeSummary::read(*db, {QDate(2022, 1, 1), QDate(2022, 3, 31)});
    EXPECT_TRUE(summary.lines.empty());
    EXPECT_EQ(summary.total.grossPay, 0.0);
}

TEST_F(EmployeeSummaryTest, AFailedReadIsNoEmptyPeriod)
{
    run(QStringLiteral("DROP TABLE T105"));
    EXPECT_THROW(EmployeeSummary::read(*db, firstQuarter), SQLiteError);
}

} // namespace
