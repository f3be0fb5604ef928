#include "checks/Functions.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// A whole T104 row: 15 cells, the given ones set.
DataTable::Row writtenCheckRow(const Cell &checkDate, const Cell &amount,
                               const Cell &addDate = Cell("2023-01-16 17:45:10"))
{
    return {Cell(qint64(12)),    Cell("2044"),     Cell("Office rent"),        checkDate, amount,
            Cell("March"),       Cell("Note one"), Cell("Note two"),           addDate,   Cell("Harbor Leasing"),
            Cell("1 Pier Road"), Cell("Suite 4"),  Cell("Portland, ME 04101"), Cell(""),  Cell("3")};
}

class FunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::set(now); }
    void TearDown() override { Clock::reset(); }
    const QDateTime now{QDate(2023, 6, 1), QTime(12, 0)};
};

} // namespace

TEST_F(FunctionsTest, AWrittenCheckReadsItsCellsAndItsDates)
{
    const Check check = Functions::checkFromCheckRow(writtenCheckRow(Cell("20230115"), Cell(1250.5)));
    EXPECT_EQ(check.serialNumber, 12);
    EXPECT_EQ(check.checkNumber, 2044);
    EXPECT_EQ(check.payee, QStringLiteral("Office rent"));
    EXPECT_EQ(check.date, QDateTime(QDate(2023, 1, 15), QTime(0, 0)));
    EXPECT_EQ(check.amount, 1250.5);
    EXPECT_EQ(check.note2, QStringLiteral("Note two"));
    EXPECT_EQ(check.createdDate, QDateTime(QDate(2023, 1, 16), QTime(17, 45, 10)));
    EXPECT_EQ(check.payeeName, QStringLiteral("Harbor Leasing"));
    EXPECT_EQ(check.address3, QStringLiteral("Portland, ME 04101"));
    EXPECT_EQ(check.category, 3);
}

TEST_F(FunctionsTest, AWrittenChecksDateFallsBackToTheTwelveHourFormThenToNow)
{
    EXPECT_EQ(Functions::checkFromCheckRow(writtenCheckRow(Cell("1/15/2023 09:30:00 PM"), Cell(1.0))).date,
              QDateTime(QDate(2023, 1, 15), QTime(21, 30)));
    EXPECT_EQ(Functions::checkFromCheckRow(writtenCheckRow(Cell(""), Cell(1.0), Cell("soon"))).date, now);
    EXPECT_EQ(Functions::checkFromCheckRow(writtenCheckRow(Cell(""), Cell(1.0), Cell("soon"))).createdDate, now);
}

TEST_F(FunctionsTest, AnAmountIsReadFromARealOrIntegerCellButNeverFromText)
{
    EXPECT_EQ(Functions::checkFromCheckRow(writtenCheckRow(Cell("20230115"), Cell(12.5))).amount, 12.5);
    // An integer cell holds whole dollars (it printed $0.00 before).
    EXPECT_EQ(Functions::checkFromCheckRow(writtenCheckRow(Cell("20230115"), Cell(qint64(1000)))).amount, 1000.0);
    EXPECT_EQ(Functions::checkFromCheckRow(writtenCheckRow(Cell("20230115"), Cell("12.50"))).amount, 0.0);
}

TEST_F(FunctionsTest, APaycheckTakesBothDatesFromItsPayDateAndIgnoresThePeriodColumn)
{
    const DataTable::Row row = {Cell(qint64(7)),
                                Cell(qint64(1001)),
                                Cell("Ann Baker"),
                                Cell("garbage"),
                                Cell(1000.25),
                                Cell("Thanks"),
                                Cell(""),
                                Cell(""),
                                Cell("2023-03-07 14:30:00"),
                                Cell("Ann Baker"),
                                Cell("7 Elm Street"),
                                Cell(""),
                                Cell("Augusta, ME 04330"),
                                Cell("123-45-6789"),
                                Cell(qint64(1))};
    const Check check = Functions::checkFromPaycheckRow(row);
    EXPECT_EQ(check.serialNumber, 7);
    EXPECT_EQ(check.checkNumber, 1001);
    EXPECT_EQ(check.amount, 1000.25);
    EXPECT_EQ(check.date, QDateTime(QDate(2023, 3, 7), QTime(14, 30)));
    EXPECT_EQ(check.createdDate, check.date);
    EXPECT_EQ(check.address3, QStringLiteral("Augusta, ME 04330"));
    EXPECT_EQ(check.category, 1);
}

TEST_F(FunctionsTest, AShortOrUnreadablePaycheckRowGivesEmptyFieldsAndNoDate)
{
    const Check check = Functions::checkFromPaycheckRow({Cell("7"), Cell("10x1"), Cell("Ann Baker")});
    EXPECT_EQ(check.serialNumber, 0); // a text cell is no key
    EXPECT_EQ(check.checkNumber, 0);
    EXPECT_EQ(check.payee, QStringLiteral("Ann Baker"));
    EXPECT_FALSE(check.date.isValid()); // no wrong date is printed
    EXPECT_TRUE(check.memo.isEmpty());
}

TEST_F(FunctionsTest, ATableGivesOneCheckPerRowInRowOrder)
{
    DataTable table;
    table.addRow(writtenCheckRow(Cell("20230115"), Cell(1.0)));
    table.addRow(writtenCheckRow(Cell("20230116"), Cell(2.0)));
    const std::vector<Check> checks = Functions::checksFromCheckTable(table);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].amount, 2.0);
    EXPECT_TRUE(Functions::checksFromCheckTable(DataTable()).empty());
}
