#include "ReportFixture.h"

#include "reports/PaidTimeOff.h"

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

} // namespace
