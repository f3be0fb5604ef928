/*
 * Stores leave entries through PtoJournal::addEntry in the fixture's company database and reads
 * them back, either with plain SQL or through the journal's own queries for entries, balances,
 * employees and years. The SQL checks pin the stored form, such as sign, type and date text. The
 * other checks pin what callers get from those rows: year limits, sums and ordering. Balances are
 * also compared with PayrollCalcs run on the same database, so the two must agree.
 */
#include "employees/PtoJournal.h"

#include "platform/Clock.h"
#include "support/CompanyFixture.h"
#include "tax/PayrollCalcs.h"

#include <gtest/gtest.h>

namespace {

class PtoJournalTest : public CompanyFixture
{
protected:
    // Every entry goes to the same employee, and hours are passed without a sign: the direction
    // alone decides whether they are stored as positive or negative.
    qint64 add(PtoJournal::Leave leave, PtoJournal::Direction direction, double hours, const QDateTime &date,
               const QString &memo = {}) const
    {
        return PtoJournal::addEntry(*db,
                                    {"111-11-1111", "Ann Baker (111-11-1111)", leave, direction, hours, date, memo});
    }

    // The default of nine o'clock keeps ordinary entries away from midnight; tests of the year's
    // limits pass hour 0 or 23 instead.
    static QDateTime at(int year, int month, int day, int hour = 9)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, 0));
    }
};

TEST_F(PtoJournalTest, UseTimeAtThreeInTheAfternoonIsStoredNegativeOnTheTwentyFourHourClock)
{
    const qint64 id = add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Use, 8,
                          QDateTime(QDate(2023, 3, 15), QTime(15, 20, 31)), "Doctor's \"visit\"");

    EXPECT_EQ(id, 1);
    const DataTable row = query("SELECT SSN, EmployeeName, Type, TypeDesc, Hours, Date, Memo FROM AccrualTimeJournal");
    // The apostrophe and both quotation marks each become one space, so the memo has two spaces
    // before "visit" and one at its end. The hour 15 would read 03 on a twelve-hour clock.
    EXPECT_EQ(row.array.front(),
              (DataTable::Row{"111-11-1111", "Ann Baker (111-11-1111)", "1", "Paid Time Off", -8.0,
                              "2023-03-15 15:20:31", "Doctor s  visit "}));
}

TEST_F(PtoJournalTest, EachKindAndDirectionKeepsItsTypeAndSign)
{
    add(PtoJournal::Leave::Vacation, PtoJournal::Direction::Add, 8, at(2023, 3, 1));
    add(PtoJournal::Leave::Vacation, PtoJournal::Direction::Use, 2.5, at(2023, 3, 2));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Use, 0, at(2023, 3, 3));
    const DataTable rows = query("SELECT Type, TypeDesc, Hours FROM AccrualTimeJournal order by Id");
    EXPECT_EQ(rows.array[0], (DataTable::Row{"2", "Paid Vacation", 8.0}));
    EXPECT_EQ(rows.array[1], (DataTable::Row{"2", "Paid Vacation", -2.5}));
    // Compared as text because -0.0 equals 0.0 as a number; only the text shows that using zero
    // hours leaves no minus sign.
    EXPECT_EQ(rows.cell(2, 2).text(), "0.0");
}

TEST_F(PtoJournalTest, TheNextIdFollowsTheGreatestOneLeft)
{
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 1, at(2023, 1, 2));
    const qint64 second = add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 1, at(2023, 1, 3));
    // Deleting entry 2 leaves 1 as the greatest id, so the next entry gets 2 again. An id
    // therefore identifies an entry only as long as that entry exists.
    PtoJournal::deleteEntry(*db, second);
    EXPECT_EQ(add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 1, at(2023, 1, 4)), 2);
}

TEST_F(PtoJournalTest, TheYearHoldsItsFirstDayAndNotTheNextYearsFirstDay)
{
    // The hours 1, 2, 4 and 8 give a different sum for each selection. The expected 3.0 is 1 + 2;
    // counting the first moment of 2024 as well would give 7, and the last hour of 2022 would give
    // 11.
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 1, at(2023, 1, 1, 0));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 2, at(2023, 12, 31, 23));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 4, at(2024, 1, 1, 0));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 8, at(2022, 12, 31, 23));

    const DataTable year = PtoJournal::entries(*db, "111-11-1111", 2023);
    ASSERT_EQ(year.rowCount(), 2);
    EXPECT_EQ(year.cell(0, PtoJournal::Hours).text(), "1.0");
    EXPECT_EQ(year.cell(1, PtoJournal::Hours).text(), "2.0");
    EXPECT_EQ(PtoJournal::balances(*db, "111-11-1111", 2023, Clock::now()).ptoHours, 3.0);
    EXPECT_EQ(PtoJournal::entries(*db, "222-22-2222", 2023).rowCount(), 0);
}

TEST_F(PtoJournalTest, BalancesAreTheEnginesFiguresOfTheYear)
{
    addEmployee({});
    run("INSERT INTO T105 (SSN, DateEndPeriod, PTOAcchours, VacAccHours) VALUES "
        "('111-11-1111', '2023-03-10 00:00:00', 10, 4), ('111-11-1111', '2023-03-22 00:00:00', 5, 5)");
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 8, at(2023, 2, 1));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Use, 3, at(2023, 2, 2));
    add(PtoJournal::Leave::Vacation, PtoJournal::Direction::Use, 1.5, at(2023, 2, 3));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Use, 0, at(2023, 2, 4));

    // Accrued time off is 10 from the March 10 paycheck plus 8 added, so 18, and the 3 used leave
    // 15. Vacation is 4 accrued less 1.5 used, so 2.5. Counting the March 22 paycheck too would
    // raise these to 23 and 9 accrued.
    const PtoJournal::Balances balances = PtoJournal::balances(*db, "111-11-1111", 2023, Clock::now());

    PayrollCalcs calcs(db.get(), nullptr);
    // The queries take no arguments, so the employee, date and year have to be set before they
    // run, and their results have to be stored before ptoHoursAccruedYTD is asked for its figure.
    calcs.mstrSSN = "111-11-1111";
    calcs.mYTDDate = Clock::now().addDays(1);
    calcs.mYTDYear = 2023;
    calcs.mdtPayrollSumsYTD = calcs.queryPayrollSumsYTD();
    calcs.mdtAccuraHoursYTD = calcs.queryAccrualHoursAddedYTD();
    calcs.mdtAccuraHoursUsedYTD = calcs.queryAccrualHoursUsedYTD();
    // The paycheck dated a week ahead of today (March 15) is not counted yet.
    EXPECT_EQ(balances.ptoHours, 18.0);
    EXPECT_EQ(balances.ptoHours, calcs.ptoHoursAccruedYTD());
    EXPECT_EQ(balances.ptoBalance, 15.0);
    EXPECT_EQ(balances.vacationHours, 4.0);
    EXPECT_EQ(balances.vacationBalance, 2.5);
    EXPECT_EQ(PtoJournal::balances(*db, "111-11-1111", 2022, Clock::now()).ptoBalance, 0.0);
}

TEST_F(PtoJournalTest, EveryEmployeeIsListedByFirstNameWithTheSsnInTheTitle)
{
    // Zoe is added first and is terminated, so the test fails if the list follows the order of
    // insertion or leaves out people who have gone.
    EmployeeRecord zoe;
    zoe.firstName = "Zoe";
    zoe.ssn = "222";
    zoe.terminated = true;
    addEmployee(zoe);
    addEmployee({});
    const std::vector<PtoJournal::EmployeeChoice> employees = PtoJournal::employees(*db);
    ASSERT_EQ(employees.size(), 2u);
    EXPECT_EQ(employees[0].title, "Ann Baker (111-11-1111)");
    EXPECT_EQ(employees[1].title, "Zoe Baker (222)");
    EXPECT_EQ(employees[1].ssn, "222");
}

TEST_F(PtoJournalTest, TheYearsOfferedAreEveryYearWithEntriesAndTheCurrentOneNewestFirst)
{
    // The current year is offered even while the journal is empty, so there is always a year to
    // choose.
    EXPECT_EQ(PtoJournal::yearChoices(*db, 2025), QStringList{"2025"});
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 1, at(2019, 7, 4));
    add(PtoJournal::Leave::Vacation, PtoJournal::Direction::Use, 1, at(2023, 12, 31, 23));
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Use, 1, at(2023, 1, 1, 0));
    // The two entries at either end of 2023 give one choice, not two. The same holds below when
    // 2023 is itself the current year.
    EXPECT_EQ(PtoJournal::yearChoices(*db, 2025), (QStringList{"2025", "2023", "2019"}));
    EXPECT_EQ(PtoJournal::yearChoices(*db, 2023), (QStringList{"2023", "2019"}));
    // An entry of the years after the current one is offered too.
    add(PtoJournal::Leave::PaidTimeOff, PtoJournal::Direction::Add, 1, at(2026, 1, 1, 0));
    EXPECT_EQ(PtoJournal::yearChoices(*db, 2025), (QStringList{"2026", "2025", "2023", "2019"}));
}

} // namespace
