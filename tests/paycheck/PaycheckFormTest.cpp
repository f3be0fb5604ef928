/*
 * Checks that copyToRow moves the typed dates and texts of a paycheck form into the row's cells
 * and also records the three dates in LastPaycheckDates. The row starts out filled with a marker
 * text, so a cell that was overwritten with an empty text differs from one that was left alone.
 */
#include "paycheck/PaycheckForm.h"

#include "paycheck/LastPaycheckDates.h"
#include "store/CompanyColumns.h"

#include <gtest/gtest.h>

namespace {

namespace Row = PaycheckRow;

TEST(PaycheckForm, CopiesDatesOnTheTwentyFourHourClockAndTextsAsTyped)
{
    // The end at 15:30 and the start at 03:30 would give the same clock text on a 12-hour clock,
    // so the pair proves the 24-hour form.
    PaycheckForm form;
    form.endDate = QDateTime(QDate(2023, 1, 5), QTime(15, 30, 0));
    form.startDate = QDateTime(QDate(2023, 1, 1), QTime(3, 30, 0));
    form.payrollDate = QDateTime(QDate(2023, 1, 6), QTime(0, 0, 0));
    form.texts = {{"txtHrsRegular", "40"},  {"txtPayHourly", "12.50"}, {"txtUD7Input", "5"}, {"txtHrsOT", ""},
                  {"txtIncomeTax", "12.3"}, {"txtCheckNo", "1050"},    {"txtMemo", "Bonus"}};
    DataTable::Row row(Row::Count, Cell("before"));
    form.copyToRow(row);

    EXPECT_EQ(row[Row::DateEndPeriod].text(), "2023-01-05 15:30:00");
    EXPECT_EQ(row[Row::DateStartPeriod].text(), "2023-01-01 03:30:00");
    EXPECT_EQ(row[Row::DateSubmitted].text(), "2023-01-06 00:00:00");
    EXPECT_EQ(row[Row::S100].text(), "40");
    EXPECT_EQ(row[Row::F100].text(), "12.50");
    EXPECT_EQ(row[Row::F1237].text(), "5");
    EXPECT_EQ(row[Row::S101].text(), ""); // emptied by the user
    EXPECT_EQ(row[Row::S111].text(), "12.3");
    EXPECT_EQ(row[Row::S102].text(), ""); // a field not given reads as empty
    // Check number and memo are written by the save, computed cells by the calculation.
    EXPECT_EQ(row[Row::CheckNo].text(), "before");
    EXPECT_EQ(row[Row::Memo].text(), "before");
    EXPECT_EQ(row[Row::S118].text(), "before");

    EXPECT_EQ(LastPaycheckDates::lastEndDate, "2023-01-05 15:30:00");
    EXPECT_EQ(LastPaycheckDates::lastStartDate, "2023-01-01 03:30:00");
    EXPECT_EQ(LastPaycheckDates::lastPayrollDate, "2023-01-06 00:00:00");
    // The last dates are static and would otherwise carry over into later tests.
    LastPaycheckDates::reset();
}

} // namespace
