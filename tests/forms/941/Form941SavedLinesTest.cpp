#include "Form941Fixture.h"

#include "forms/941/Form941SavedLines.h"

#include <gtest/gtest.h>

namespace {

class Form941SavedLinesTest : public Form941Fixture
{
protected:
    Form941SavedLines lines() const { return Form941SavedLines(*db); }
};

TEST_F(Form941SavedLinesTest, TheWindowsLinesAreStoredAsShownWithFiveFTwice)
{
    lines().ensureRow(q2, "TX");
    lines().ensureRow(q2, "TX");
    EXPECT_EQ(count("T117"), 1);
    Form941SavedLines::WindowLines shown;
    shown.totalAdjustments = "15.00";
    shown.totalDeposits = "100.00";
    shown.sendRefund = true;
    shown.credits = "0.00";
    shown.line5f = "12.5";
    shown.sickLeaveWages = "300";
    shown.familyLeaveWages = "";
    EXPECT_FALSE(lines().saveWindowLines(q2, shown));
    const std::optional<SavedLinesRow> row = lines().row(q2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(T117::ERText3), "12.5");
    EXPECT_EQ(row->amount(T117::i5f), 1250);
    EXPECT_EQ(row->amount(T117::i5a1), 30000);
    EXPECT_EQ(row->text(T117::i5a2), "");
    EXPECT_FALSE(row->flag(T117::F9102));
    EXPECT_TRUE(row->flag(T117::F9103));
    EXPECT_EQ(row->text(T117::F9104), "TX");
}

TEST_F(Form941SavedLinesTest, AnUpdateWithoutTheQuartersRowSaysNothingWasSaved)
{
    const std::optional<Form941Notice> notice = lines().update(q2, {{T117::i11a, "5"}});
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message, "Not saved");
}

TEST_F(Form941SavedLinesTest, AFailedUpdateSaysWhy)
{
    lines().ensureRow(q2, "TX");
    run("DROP TABLE T117");
    run("CREATE TABLE T117 (ID INTEGER PRIMARY KEY, F9098 TEXT, F9099 TEXT)");
    run("INSERT INTO T117 (F9098, F9099) VALUES ('2023', '2')");
    const std::optional<Form941Notice> notice = lines().update(q2, {{T117::i11a, "5"}});
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message, "Failed!");
    EXPECT_TRUE(notice->information.contains("no such column: i11a"));
}

} // namespace
