#include "support/CheckWriterCompany.h"

#include "checks/Functions.h"
#include "checkwriter/WrittenChecks.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"

#include <gtest/gtest.h>

namespace {

// The checks the list reads from that day, all of them.
std::vector<Check> listedSince(const QDate &from)
{
    const auto reader = WrittenChecks::checksSince(CompanyConnections::current(), from);
    DataTable rows;
    while (!reader->atEnd())
        for (DataTable::Row &row : reader->next(100).array)
            rows.addRow(std::move(row));
    return Functions::checksFromCheckTable(rows);
}

} // namespace

TEST(WrittenChecksTest, TheFirstCheckOfAnEmptyTableGetsKeyTwoAndTheCurrentNumberWhichAdvances)
{
    const CheckWriterCompany company;
    company.setCompany(T100::CurrentCheckNo, 5001);
    const Check saved = company.saveCheck(QStringLiteral("Harbor Rentals"), 125.40);
    EXPECT_EQ(saved.serialNumber, 2);
    EXPECT_EQ(saved.checkNumber, 5001);
    EXPECT_EQ(company.currentCheckNumber(), 5002);
    const std::optional<Check> read = WrittenChecks::find(company.db(), 2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->checkNumber, 5001);
    EXPECT_DOUBLE_EQ(read->amount, 125.40);
    EXPECT_EQ(read->date.date(), QDate(2023, 3, 15));
    EXPECT_EQ(company.saveCheck(QStringLiteral("Second"), 1).serialNumber, 3);
}

TEST(WrittenChecksTest, AFailedInsertLeavesTheCheckNumberAsItWas)
{
    const CheckWriterCompany company;
    company.setCompany(T100::CurrentCheckNo, 700);
    company.refuse("INSERT ON T104");
    EXPECT_THROW(company.saveCheck(QStringLiteral("Payee"), 10), SQLiteError);
    EXPECT_EQ(company.currentCheckNumber(), 700);
    EXPECT_EQ(company.rowCount(QStringLiteral("T104")), 0);
}

TEST(WrittenChecksTest, AFailedAdvanceTakesTheInsertBackWithIt)
{
    const CheckWriterCompany company;
    company.setCompany(T100::CurrentCheckNo, 700);
    company.refuse("UPDATE ON T100");
    EXPECT_THROW(company.saveCheck(QStringLiteral("Payee"), 10), SQLiteError);
    EXPECT_EQ(company.rowCount(QStringLiteral("T104")), 0);
}

TEST(WrittenChecksTest, AnUpdateOfACheckNoLongerStoredIsNotTakenAsSaved)
{
    const CheckWriterCompany company;
    Check check = company.saveCheck(QStringLiteral("Payee"), 10);
    check.memo = QStringLiteral("changed");
    EXPECT_TRUE(WrittenChecks::update(company.db(), check));
    EXPECT_EQ(WrittenChecks::find(company.db(), check.serialNumber)->memo, QStringLiteral("changed"));
    WrittenChecks::remove(company.db(), {check.serialNumber});
    EXPECT_FALSE(WrittenChecks::update(company.db(), check));
}

TEST(WrittenChecksTest, PayeesAreOneListHoweverManyAndFoundExactlyWithQuotes)
{
    const CheckWriterCompany company;
    for (int i = 0; i < 150; ++i)
        company.saveCheck(QStringLiteral("Payee %1").arg(i, 3, 10, QLatin1Char('0')), 1);
    company.saveCheck(QStringLiteral("O'Neil \"Supply\""), 1);
    const std::vector<QString> payees = WrittenChecks::payees(company.db());
    ASSERT_EQ(payees.size(), 151u);
    EXPECT_EQ(payees.front(), QStringLiteral("O'Neil \"Supply\""));
    EXPECT_EQ(payees.back(), QStringLiteral("Payee 149"));
    EXPECT_TRUE(WrittenChecks::firstCheckToPayee(company.db(), QStringLiteral("O'Neil \"Supply\"")));
    EXPECT_FALSE(WrittenChecks::firstCheckToPayee(company.db(), QStringLiteral("o'neil \"supply\"")));
}

TEST(WrittenChecksTest, TheListHoldsChecksFromItsBoundDayNewestEnteredFirst)
{
    const CheckWriterCompany company;
    company.saveCheck(QStringLiteral("Before"), 1, QDate(2023, 3, 9));
    company.saveCheck(QStringLiteral("On"), 1, QDate(2023, 3, 10));
    company.saveCheck(QStringLiteral("After"), 1, QDate(2023, 3, 11));
    const std::vector<Check> checks = listedSince(QDate(2023, 3, 10));
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].payee, QStringLiteral("After"));
    EXPECT_EQ(checks[1].payee, QStringLiteral("On"));
    const std::vector<Check> between
        = WrittenChecks::checksBetween(company.db(), QDate(2023, 3, 9), QDate(2023, 3, 10));
    ASSERT_EQ(between.size(), 2u);
    EXPECT_EQ(between[0].payee, QStringLiteral("On"));
}

TEST(WrittenChecksTest, DeletingRemovesOnlyTheGivenChecks)
{
    const CheckWriterCompany company;
    const Check a = company.saveCheck(QStringLiteral("A"), 1);
    company.saveCheck(QStringLiteral("B"), 1);
    const Check c = company.saveCheck(QStringLiteral("C"), 1);
    WrittenChecks::remove(company.db(), {a.serialNumber, c.serialNumber});
    const std::vector<Check> left = listedSince(QDate(2000, 1, 1));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].payee, QStringLiteral("B"));
}
