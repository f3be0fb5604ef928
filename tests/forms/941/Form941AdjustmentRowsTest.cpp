#include "Form941Fixture.h"

#include "forms/941/Form941AdjustmentRows.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

class Form941AdjustmentRowsTest : public Form941Fixture
{
protected:
    Form941AdjustmentRows rows() const { return Form941AdjustmentRows(*db); }
};

TEST_F(Form941AdjustmentRowsTest, AddStoresTheKindDateAndAmountAsTyped)
{
    EXPECT_FALSE(rows().add(q2, 1, {2023, 5, 5}, "15.25"));
    EXPECT_FALSE(rows().add(q2, 2, {2023, 6, 30}, "-0.5"));
    const DataTable stored = query("SELECT F4001, F4002, F4003, F4004, F4005, F4006 FROM T118 ORDER BY Id");
    ASSERT_EQ(stored.rowCount(), 2);
    EXPECT_EQ(stored.cell(0, 0).text(), "5/5/2023");
    EXPECT_EQ(stored.cell(0, 1).text(), "7b");
    EXPECT_EQ(stored.cell(0, 2).text(), "8 Currnt quarter sick pay");
    EXPECT_EQ(stored.cell(0, 3).text(), "2023");
    EXPECT_EQ(stored.cell(0, 4).text(), "5");
    EXPECT_EQ(stored.cell(0, 5).text(), "15.25");
    EXPECT_EQ(stored.cell(1, 1).text(), "7c");
    EXPECT_EQ(stored.cell(1, 2).text(), "9 Currnt quarter adjustments for tips and group-term life insurance");
}

TEST_F(Form941AdjustmentRowsTest, ADateOutsideTheQuarterIsRefused)
{
    for (const QDate &day : {QDate(2023, 3, 31), QDate(2023, 7, 1), QDate(2022, 5, 5)}) {
        const std::optional<Form941Notice> refusal = rows().add(q2, 0, day, "1.00");
        ASSERT_TRUE(refusal) << day.toString().toStdString();
        EXPECT_EQ(refusal->message, "Date outside the quarter");
        EXPECT_TRUE(refusal->information.contains("4/1/2023 to 6/30/2023"));
    }
    EXPECT_EQ(count("T118"), 0);
}

TEST_F(Form941AdjustmentRowsTest, AnAmountThatIsNoNumberIsRefused)
{
    for (const char *amount : {"", "abc", "1e5", "inf"})
        EXPECT_TRUE(rows().add(q2, 0, {2023, 5, 5}, QLatin1String(amount))) << amount;
    EXPECT_EQ(count("T118"), 0);
}

TEST_F(Form941AdjustmentRowsTest, FailedAddAndDeleteSaySo)
{
    run("DROP TABLE T118");
    const std::optional<Form941Notice> added = rows().add(q2, 0, {2023, 5, 5}, "1.00");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->message, "Failed!");
    EXPECT_TRUE(added->information.startsWith("The adjustment is not saved: "));
    const std::optional<Form941Notice> removed = rows().remove(1);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->message, "Failed!");
}

TEST_F(Form941AdjustmentRowsTest, DeleteRemovesThatRowAndSaysWhenItIsGone)
{
    ASSERT_FALSE(rows().add(q2, 0, {2023, 5, 5}, "1.00"));
    ASSERT_FALSE(rows().add(q2, 1, {2023, 5, 6}, "2.00"));
    const qint64 first = query("SELECT min(Id) FROM T118").cell(0, 0).toInteger();
    EXPECT_FALSE(rows().remove(first));
    EXPECT_EQ(query("SELECT F4002 FROM T118").cell(0, 0).text(), "7b");
    const std::optional<Form941Notice> again = rows().remove(first);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message, "Not deleted");
}

struct TotalsCase {
    const char *name;
    const char *date;
    const char *code;
    const char *month;
    FormCents::Cents fractions, sick, tips;
};

class AdjustmentTotalsRule : public Form941AdjustmentRowsTest, public ::testing::WithParamInterface<TotalsCase>
{ };

TEST_P(AdjustmentTotalsRule, EachCodeCountsOnItsLineWhenStoredAndDatedInTheQuarter)
{
    const TotalsCase &c = GetParam();
    run("INSERT INTO T118 (F4001, F4002, F4003, F4004, F4005, F4006) VALUES (?, ?, '', '2023', ?, 1.25)",
        {QString::fromLatin1(c.date), QString::fromLatin1(c.code), QString::fromLatin1(c.month)});
    const AdjustmentTotals totals = Form941AdjustmentRows::totals(rows().quarterRows(q2), q2);
    EXPECT_EQ(totals.fractionsOfCents, c.fractions);
    EXPECT_EQ(totals.sickPay, c.sick);
    EXPECT_EQ(totals.tipsAndLife, c.tips);
}

INSTANTIATE_TEST_SUITE_P(Codes, AdjustmentTotalsRule,
                         ::testing::Values(TotalsCase{"FractionsOfCents", "4/3/2023", "7a", "4", 125, 0, 0},
                                           TotalsCase{"AutomaticFractions", "6/30/2023", "7a_Cents", "6", 125, 0, 0},
                                           TotalsCase{"SickPay", "5/10/2023", "7b", "5", 0, 125, 0},
                                           TotalsCase{"LongSickPay", "5/10/2023", "7b_SickPay", "5", 0, 125, 0},
                                           TotalsCase{"Tips", "5/10/2023", "7c", "5", 0, 0, 125},
                                           TotalsCase{"LongTips", "5/10/2023", "7c_Tips", "5", 0, 0, 125},
                                           TotalsCase{"NoCode", "5/10/2023", "", "5", 0, 0, 0},
                                           // Stored in the quarter but dated outside it: no line.
                                           TotalsCase{"DatedOutside", "7/10/2023", "7b", "5", 0, 0, 0},
                                           TotalsCase{"NoDate", "not a date", "7b", "5", 0, 0, 0}),
                         RowName());

} // namespace
