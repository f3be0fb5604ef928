#include "ReportFixture.h"

#include "reports/EmployerTotals.h"
#include "reports/ReportPeriod.h"
#include "reports/ReportSetup.h"

namespace {

const ReportPeriod firstQuarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};

class EmployerTotalsTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        StoredPaycheck tipped = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
        tipped.hourlyPay = 0;
        tipped.payItems[2] = 200; // tips, with social security wages of 200
        tipped.federalTax = tipped.socialSecurity = tipped.medicare = tipped.stateTax = tipped.futa = tipped.suta = 0;
        addPaycheck(tipped);
    }
};

TEST_F(EmployerTotalsTest, SumsThePeriodAndCountsTipsAsSocialSecurityTips)
{
    const EmployerTotals totals = EmployerTotals::ofPeriod(*db, firstQuarter);
    EXPECT_EQ(totals.employeeCount, 2);
    EXPECT_DOUBLE_EQ(totals.taxableIncome, 24800.00);
    EXPECT_DOUBLE_EQ(totals.socialSecurityTips, 200.00);
    EXPECT_DOUBLE_EQ(totals.socialSecurityWages, 24600.00);
    EXPECT_DOUBLE_EQ(totals.medicareWages, 24800.00);
    EXPECT_DOUBLE_EQ(totals.federalTax, 2220.00);
    EXPECT_DOUBLE_EQ(totals.employeeSocialSecurity, 1525.20);
    EXPECT_DOUBLE_EQ(totals.employerSocialSecurity, 1525.20);
    EXPECT_DOUBLE_EQ(totals.employerMedicare, 356.70);
    EXPECT_DOUBLE_EQ(totals.futa, 147.60);
    EXPECT_DOUBLE_EQ(totals.suta, 664.20);
}

TEST_F(EmployerTotalsTest, AStateCountsOnlyItsOwnPaychecks)
{
    run(QStringLiteral("UPDATE T105 SET WHState = 'CA' WHERE SSN = '222-22-2222'"));
    const EmployerTotals totals = EmployerTotals::ofPeriod(*db, firstQuarter, QStringLiteral("CA"));
    EXPECT_EQ(totals.employeeCount, 1);
    EXPECT_DOUBLE_EQ(totals.taxableIncome, 15000.00);
    EXPECT_EQ(totals.socialSecurityTips, 0.0);
}

TEST_F(EmployerTotalsTest, SumsAYearByItsDateColumn)
{
    const EmployerTotals year = EmployerTotals::ofYear(*db, QStringLiteral("2023"));
    EXPECT_DOUBLE_EQ(year.taxableIncome, 24800.00);
    EXPECT_EQ(EmployerTotals::ofYear(*db, QStringLiteral("2022")).employeeCount, 0);
}

// The customized report's state list: each withholding state of the employees once.
TEST_F(EmployerTotalsTest, TheStateListNamesEachWithholdingStateOnce)
{
    for (const char *state : {"KY", "CA", "KY"})
        run(QStringLiteral("INSERT INTO T103 (LName, SSN, WHState) VALUES ('Lee', '333-33-3333', ?)"), {state});
    EXPECT_EQ(ReportReading::withholdingStates(*db), (QStringList{"KY", "CA"}));
}

} // namespace
