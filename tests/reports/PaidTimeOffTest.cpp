#include "ReportFixture.h"

#include "reports/PaidTimeOff.h"
#include "reports/PaidTimeOffPage.h"
#include "support/PageLabelText.h"
#include "support/RowName.h"

#include <ostream>

namespace {

class PaidTimeOffTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        run(QStringLiteral("UPDATE T105 SET PTOAccHours = 4, VacAccHours = 2 WHERE SSN = '111-11-1111'"));
        for (const auto &[date, hours] : {std::pair{"2023-02-01 00:00:00", 8.0}, std::pair{"2023-02-01 00:00:00", 8.0},
                                          std::pair{"2023-03-01 00:00:00", -6.0}})
            run(QStringLiteral("INSERT INTO AccrualTimeJournal (SSN, EmployeeName, Type, TypeDesc, Hours, Date) "
                               "VALUES ('111-11-1111', 'Ann Baker', '1', 'PTO', ?, ?)"),
                {hours, date});
    }
};

TEST_F(PaidTimeOffTest, ListsPaycheckAccrualsAndEveryJournalEntryByDate)
{
    const PaidTimeOff report
        = PaidTimeOff::read(*db, QStringLiteral("111-11-1111"), 2023, PaidTimeOff::Kind::PaidTimeOff);
    ASSERT_EQ(report.lines.size(), 9u);
    EXPECT_EQ(report.lines[0].description, QStringLiteral("Accrual"));
    EXPECT_EQ(report.lines[0].date, QStringLiteral("2023-01-13 00:00:00"));
    EXPECT_EQ(report.lines[0].name, QStringLiteral("Ann Baker"));
    // The two equal entries of 1 February are both there.
    EXPECT_EQ(report.lines[2].description, QStringLiteral("Manual Adjustment"));
    EXPECT_EQ(report.lines[3].description, QStringLiteral("Manual Adjustment"));
    EXPECT_EQ(report.lines[3].hours, 8.0);
    // 6 x 4 accrued, 8 + 8 added, 6 used.
    EXPECT_DOUBLE_EQ(report.totalHours, 34.0);
    EXPECT_EQ(report.ptoAccrued, 40.0);
    EXPECT_EQ(report.ptoBalance, 34.0);
    EXPECT_EQ(report.vacationAccrued, 12.0);
    EXPECT_EQ(report.vacationBalance, 12.0);
}

// The entry window stores the employee as its list shows them, with the SSN.
TEST_F(PaidTimeOffTest, AJournalEntryNamesTheEmployeeAsTheirPaychecksDo)
{
    run(QStringLiteral("DELETE FROM AccrualTimeJournal"));
    for (const char *stored : {"Ann Baker (111-11-1111)", "Ann Baker(111-11-1111)", "Ann Baker (222-22-2222)"})
        run(QStringLiteral("INSERT INTO AccrualTimeJournal (SSN, EmployeeName, Type, TypeDesc, Hours, Date) "
                           "VALUES ('111-11-1111', ?, '1', 'PTO', 8, '2023-02-01 00:00:00')"),
            {QString::fromLatin1(stored)});
    const PaidTimeOff report
        = PaidTimeOff::read(*db, QStringLiteral("111-11-1111"), 2023, PaidTimeOff::Kind::PaidTimeOff);
    QStringList names;
    for (const PaidTimeOff::Line &line : report.lines)
        names.append(line.name);
    names.removeDuplicates();
    // Another SSN in the stored name is not this employee's: it stays as it was stored.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ann Baker"), QStringLiteral("Ann Baker (222-22-2222)")}));
}

TEST_F(PaidTimeOffTest, VacationListsOnlyItsOwnMovements)
{
    const PaidTimeOff report = PaidTimeOff::read(*db, QStringLiteral("111-11-1111"), 2023, PaidTimeOff::Kind::Vacation);
    ASSERT_EQ(report.lines.size(), 6u);
    EXPECT_DOUBLE_EQ(report.totalHours, 12.0);
}

struct HeaderHoursCase {
    const char *name;
    double hours;
    const char *line;   // a movement of those hours, as its line shows it
    const char *header; // the year's figures of those hours
};

void PrintTo(const HeaderHoursCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeaderHoursRule : public ::testing::TestWithParam<HeaderHoursCase>
{ };

// The year's accrued hours and balances beside the employee are grouped as the lines are.
TEST_P(HeaderHoursRule, TheYearsHoursAreGroupedAsTheLinesAre)
{
    const HeaderHoursCase &c = GetParam();
    PaidTimeOff report;
    report.lines.push_back({QStringLiteral("Ann Baker"), QStringLiteral("2023-02-01 00:00:00"),
                            QStringLiteral("Manual Adjustment"), c.hours});
    report.totalHours = report.ptoAccrued = report.ptoBalance = report.vacationAccrued = report.vacationBalance
        = c.hours;
    const PageScene page
        = paidTimeOffPage(
              {QStringLiteral("Employee Paid Time Off"), QStringLiteral("Brindle Hardware"), QStringLiteral("2023")},
              {QStringLiteral("Ann Baker (111-11-1111)"), QStringLiteral("111-11-1111")}, report)
              .take();
    EXPECT_TRUE(page.dump().contains(QStringLiteral("text \"%1\"\n").arg(QLatin1String(c.line))));
    for (const char *figure : {"lbPTOYTD", "lbPTOBalance", "lbVacYTD", "lbVacBalance"})
        EXPECT_EQ(labelText(page, QLatin1String(figure)), QLatin1String(c.header)) << figure;
}

INSTANTIATE_TEST_SUITE_P(Hours, HeaderHoursRule,
                         ::testing::Values(HeaderHoursCase{"UnderAThousand", 32, "32.00", "32.00 Hours"},
                                           HeaderHoursCase{"AWorkYear", 2024, "2,024.00", "2,024.00 Hours"},
                                           HeaderHoursCase{"AMillion", 1234567.5, "1,234,567.50", "1,234,567.50 Hours"},
                                           HeaderHoursCase{"ANegativeBalance", -1500.25, "-1,500.25",
                                                           "-1,500.25 Hours"}),
                         RowName());

} // namespace
