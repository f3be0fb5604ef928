#include "ReportFixture.h"

#include "reports/EmployeeDetail.h"

namespace {

const ReportPeriod firstQuarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};

class EmployeeDetailTest : public ReportFixture
{
protected:
    static QStringList captions(const std::vector<EmployeeTotals::Slot> &filled)
    {
        QStringList texts;
        for (const EmployeeTotals::Slot &slot : filled)
            texts << slot.caption;
        return texts;
    }
};

TEST_F(EmployeeDetailTest, SumsEveryEmployeesQuarterAndListsTheirPaychecks)
{
    const EmployeeDetail detail = EmployeeDetail::read(*db, firstQuarter, std::nullopt);
    EXPECT_DOUBLE_EQ(detail.totals.salary, 15000.00);   // Carl: 6 x 2,500
    EXPECT_DOUBLE_EQ(detail.totals.hourlyPay, 9600.00); // Ann: 6 x 1,600
    // The template enables overtime, sick and vacation; "Total" is the gross pay.
    EXPECT_EQ(captions(detail.totals.wageSlots),
              (QStringList{QStringLiteral("Overtime"), QStringLiteral("Sick"), QStringLiteral("Vacation"),
                           QStringLiteral("Total")}));
    EXPECT_DOUBLE_EQ(detail.totals.wageSlots.back().amount, 24600.00);
    EXPECT_TRUE(detail.totals.deductionSlots.empty());
    EXPECT_EQ(detail.totals.deductionTotal, 0.0);
    // Federal 6 x (120 + 250), social security 6 x (99.20 + 155), Medicare 6 x (23.20 + 36.25),
    // state 6 x (40 + 75), local 0.
    EXPECT_DOUBLE_EQ(detail.totals.taxes[0], 2220.00);
    EXPECT_DOUBLE_EQ(detail.totals.taxes[1], 1525.20);
    EXPECT_DOUBLE_EQ(detail.totals.taxes[2], 356.70);
    EXPECT_DOUBLE_EQ(detail.totals.taxes[3], 690.00);
    EXPECT_DOUBLE_EQ(detail.totals.taxes[4], 0.00);
    EXPECT_DOUBLE_EQ(detail.totals.taxTotal, 4791.90);
    ASSERT_EQ(detail.paychecks.size(), 12u);
    EXPECT_EQ(detail.paychecks[0].checkNo, QStringLiteral("1001"));
    EXPECT_EQ(detail.paychecks[0].name, QStringLiteral("Ann Baker"));
    EXPECT_DOUBLE_EQ(detail.paychecks[0].netPay, 1317.60);
    EXPECT_EQ(detail.paychecks[0].periodStart, QStringLiteral("2022-12-31 "));
    EXPECT_EQ(detail.paychecks[0].periodEnd, QStringLiteral("2023-01-13 "));
    EXPECT_EQ(detail.paychecks[1].name, QStringLiteral("Carl Diaz"));
    EXPECT_DOUBLE_EQ(detail.netPayTotal, 19808.10);
}

TEST_F(EmployeeDetailTest, SelectsOneEmployeeBySsn)
{
    const EmployeeDetail detail = EmployeeDetail::read(*db, firstQuarter, QStringLiteral("222-22-2222"));
    ASSERT_EQ(detail.paychecks.size(), 6u);
    for (const EmployeeDetail::Paycheck &paycheck : detail.paychecks)
        EXPECT_EQ(paycheck.name, QStringLiteral("Carl Diaz"));
    EXPECT_EQ(detail.totals.hourlyPay, 0.0);
    EXPECT_DOUBLE_EQ(detail.netPayTotal, 11902.50);
}

TEST_F(EmployeeDetailTest, ShowsSickAndVacationPayUnderTheirOwnCaptions)
{
    StoredPaycheck paidLeave = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    paidLeave.hourlyPay = 0;
    paidLeave.vacationPay = 100;
    paidLeave.sickPay = 40;
    addPaycheck(paidLeave);
    const EmployeeDetail detail = EmployeeDetail::read(*db, firstQuarter, QStringLiteral("111-11-1111"));
    ASSERT_EQ(detail.totals.wageSlots.size(), 4u);
    EXPECT_EQ(detail.totals.wageSlots[1].caption, QStringLiteral("Sick"));
    EXPECT_DOUBLE_EQ(detail.totals.wageSlots[1].amount, 40.00);
    EXPECT_EQ(detail.totals.wageSlots[2].caption, QStringLiteral("Vacation"));
    EXPECT_DOUBLE_EQ(detail.totals.wageSlots[2].amount, 100.00);
    EXPECT_DOUBLE_EQ(detail.totals.wageSlots[3].amount, 9740.00);
}

TEST_F(EmployeeDetailTest, TotalsOnlyTheEnabledDeductions)
{
    run(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID IN (1, 3)"));
    StoredPaycheck deducted = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    deducted.deductions[0] = 50;
    deducted.deductions[1] = 30; // 401K stays disabled
    deducted.deductions[2] = 20;
    addPaycheck(deducted);
    const EmployeeDetail detail = EmployeeDetail::read(*db, firstQuarter, std::nullopt);
    ASSERT_EQ(detail.totals.deductionSlots.size(), 2u);
    EXPECT_EQ(detail.totals.deductionSlots[0].caption, QStringLiteral("Health Insurance"));
    EXPECT_DOUBLE_EQ(detail.totals.deductionSlots[0].amount, 50.00);
    EXPECT_EQ(detail.totals.deductionSlots[1].caption, QStringLiteral("Dental Insurance"));
    EXPECT_DOUBLE_EQ(detail.totals.deductionTotal, 70.00);
}

TEST_F(EmployeeDetailTest, MissingSetupRowsCountAsDisabled)
{
    run(QStringLiteral("DELETE FROM T201 WHERE ID >= 4"));
    run(QStringLiteral("DELETE FROM T102"));
    const EmployeeDetail detail = EmployeeDetail::read(*db, firstQuarter, std::nullopt);
    EXPECT_EQ(captions(detail.totals.wageSlots),
              (QStringList{QStringLiteral("Overtime"), QStringLiteral("Sick"), QStringLiteral("Total")}));
    EXPECT_TRUE(detail.totals.deductionSlots.empty());
}

TEST_F(EmployeeDetailTest, AnEmptyPeriodShowsZeroes)
{
    const EmployeeDetail detail = EmployeeDetail::read(*db, {QDate(2022, 1, 1), QDate(2022, 3, 31)}, std::nullopt);
    EXPECT_TRUE(detail.paychecks.empty());
    EXPECT_EQ(detail.totals.wageSlots.back().amount, 0.0);
    EXPECT_EQ(detail.totals.taxTotal, 0.0);
}

} // namespace
