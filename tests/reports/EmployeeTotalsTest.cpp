#include "ReportFixture.h"

#include "reports/EmployeeTotals.h"
#include "reports/ReportPeriod.h"

namespace {

class EmployeeTotalsTest : public ReportFixture
{
protected:
    EmployeeTotals yearOf(const QString &ssn, int year) const
    {
        return EmployeeTotals::ofYear(*db, QString::number(year), ssn);
    }
};

TEST_F(EmployeeTotalsTest, SumsOneEmployeesYear)
{
    addPaycheck(ann(QStringLiteral("2022-12-30 00:00:00"), 900)); // another year
    const EmployeeTotals totals = yearOf(QStringLiteral("111-11-1111"), 2023);
    EXPECT_DOUBLE_EQ(totals.hourlyPay, 9600.00);
    EXPECT_EQ(totals.salary, 0.0);
    EXPECT_DOUBLE_EQ(totals.wageSlots.back().amount, 9600.00);
    // 6 x (120 + 99.20 + 23.20 + 40).
    EXPECT_DOUBLE_EQ(totals.taxTotal, 1694.40);
}

TEST_F(EmployeeTotalsTest, AYearWithoutPaychecksKeepsItsCaptionsAtZero)
{
    run(QStringLiteral("UPDATE T201 SET Enabled = 1"));
    const EmployeeTotals totals = yearOf(QStringLiteral("111-11-1111"), 2021);
    ASSERT_EQ(totals.wageSlots.size(), 9u);
    EXPECT_EQ(totals.wageSlots[8].caption, QStringLiteral("Total"));
    for (const EmployeeTotals::Slot &slot : totals.wageSlots)
        EXPECT_EQ(slot.amount, 0.0);
    EXPECT_EQ(totals.taxTotal, 0.0);
}

} // namespace
