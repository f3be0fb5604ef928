#include "ReportFixture.h"

#include "reports/EmployeeWorkHours.h"

namespace {

const ReportPeriod firstQuarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};

class EmployeeWorkHoursTest : public ReportFixture
{ };

TEST_F(EmployeeWorkHoursTest, SumsPayAndHoursWithARunningTotal)
{
    StoredPaycheck hours = carl(QStringLiteral("2023-03-30 00:00:00"), 2001);
    hours.regularHours = 35.5;
    hours.overtimeHours = 2;
    hours.sickHours = 4;
    hours.vacationHours = 8;
    addPaycheck(hours);
    const EmployeeWorkHours report = EmployeeWorkHours::read(*db, firstQuarter);
    EXPECT_EQ(report.employeeCount, 2);
    ASSERT_EQ(report.lines.size(), 2u);
    // Ann: 6 x 80 hours, taxable 6 x 1,600, net 6 x 1,317.60.
    EXPECT_EQ(report.lines[0].name, QStringLiteral("Ann Baker"));
    EXPECT_DOUBLE_EQ(report.lines[0].taxableIncome, 9600.00);
    EXPECT_DOUBLE_EQ(report.lines[0].netPay, 7905.60);
    EXPECT_DOUBLE_EQ(report.lines[0].regularHours, 480.0);
    EXPECT_DOUBLE_EQ(report.lines[0].runningHours, 480.0);
    // Carl: 7 x 2,500 and 7 x 1,983.75; 35.5 + 2 + 4 + 8 hours; the running total adds Ann's.
    EXPECT_DOUBLE_EQ(report.lines[1].taxableIncome, 17500.00);
    EXPECT_DOUBLE_EQ(report.lines[1].netPay, 13886.25);
    EXPECT_DOUBLE_EQ(report.lines[1].regularHours, 35.5);
    EXPECT_DOUBLE_EQ(report.lines[1].overtimeHours, 2.0);
    EXPECT_DOUBLE_EQ(report.lines[1].sickHours, 4.0);
    EXPECT_DOUBLE_EQ(report.lines[1].vacationHours, 8.0);
    EXPECT_DOUBLE_EQ(report.lines[1].runningHours, 529.5);
}

TEST_F(EmployeeWorkHoursTest, GivesARenamedEmployeeOneLine)
{
    StoredPaycheck renamed = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    renamed.lastName = QStringLiteral("Baker-Ellis");
    addPaycheck(renamed);
    const EmployeeWorkHours report = EmployeeWorkHours::read(*db, firstQuarter);
    EXPECT_EQ(report.employeeCount, 2);
    EXPECT_DOUBLE_EQ(report.lines[0].regularHours, 560.0);
}

TEST_F(EmployeeWorkHoursTest, AnEmptyPeriodHasNoEmployees)
{
    const EmployeeWorkHours report = EmployeeWorkHours::read(*db, {QDate(2022, 1, 1), QDate(2022, 3, 31)});
    EXPECT_EQ(report.employeeCount, 0);
    EXPECT_TRUE(report.lines.empty());
}

} // namespace
