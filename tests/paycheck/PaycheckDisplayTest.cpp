/*
 * Checks how a paycheck row becomes what the paycheck window shows: deduction captions, the choice
 * of visible lines, and the figures with their year-to-date sums. The layout and year-to-date
 * tests fill a row in memory, so they need no database, and hand it to PaycheckDisplay. Texts come
 * back as pairs of outlet name and text, which textOf searches by name.
 */
#include "paycheck/PaycheckDisplay.h"
#include "paycheck/PaycheckFields.h"
#include "store/CompanyColumns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace Row = PaycheckRow;

// An outlet absent from the list gives a visible marker, so a test can tell it from one whose text
// is empty.
QString textOf(const OutletTexts &texts, const QString &outlet)
{
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto &pair) { return pair.first == outlet; });
    return found == texts.end() ? QStringLiteral("<not set>") : found->second;
}

// The digits 4 and 7 give a percent sign, 1 and 3 a dollar sign. The space before the digit stays,
// which is why two spaces precede the bracket.
TEST(PaycheckDisplay, DeductionCaptionDropsTheKindDigitAndNamesTheKind)
{
    EXPECT_EQ(PaycheckDisplay::deductionCaption("Health 4"), "Health  (%)");
    EXPECT_EQ(PaycheckDisplay::deductionCaption("Health 1"), "Health  ($)");
    EXPECT_EQ(PaycheckDisplay::deductionCaption("401K 7"), "401K  (%)");
    EXPECT_EQ(PaycheckDisplay::deductionCaption("Dues 3"), "Dues  ($)");
}

TEST(PaycheckDisplay, SalariedEmployeesSeeTheSalaryLineAndNeverTheRegularOne)
{
    DataTable::Row row(Row::Count);
    row[Row::F125] = Cell(1);
    row[Row::HourlyPay1] = Cell("Regular");
    row[Row::HourlyPay3] = Cell("Sick");
    row[Row::S1232] = Cell("401K 5");
    const RowLayout layout = PaycheckDisplay::rowLayout(row);
    // HourlyPay2 has no caption here, so no overtime line appears between salary and sick pay. The
    // caption in S1232 belongs to the second deduction, one line after the first.
    EXPECT_EQ(layout.shownLines,
              (std::vector<int>{PaycheckFields::SalaryLine, 4, PaycheckFields::FirstDeductionLine + 1}));
    EXPECT_EQ(textOf(layout.captions, "lbSickHourly"), "Sick");
    EXPECT_EQ(textOf(layout.captions, "lbUD2"), "401K  (%)");

    row[Row::F125] = Cell(0);
    EXPECT_EQ(PaycheckDisplay::rowLayout(row).shownLines.front(), PaycheckFields::RegularLine);
}

TEST(PaycheckDisplay, YearToDateFiguresAddThisPaycheckToTheSavedOnes)
{
    DataTable::Row row(Row::Count);
    row[Row::F125] = Cell(1);
    row[Row::HourlyPay1] = Cell("Regular");
    row[Row::S104] = Cell(2000.0);
    row[Row::S105] = Cell(0.0);
    row[Row::S118] = Cell("2000.0");
    row[Row::S110] = Cell(29.0);
    row[Row::S109] = Cell(124.0);
    row[Row::S113] = Cell("1.005");
    row[Row::S1241] = Cell(10.0);
    row[Row::S1242] = Cell(2.5);
    row[Row::deferamt] = Cell(-25.5);
    YearToDateCaches caches;
    caches.summary15 = 4000.0;
    caches.summary16 = 100.0;
    caches.summary27 = 4000.0;
    caches.summary8 = 58.0;
    caches.summary1 = 20.0;
    caches.summaryDefer = 100.0;

    const OutletTexts texts = PaycheckDisplay::yearToDateTexts(row, caches);
    EXPECT_EQ(textOf(texts, "txtPaySalaryYTD"), "6000.0");
    EXPECT_EQ(textOf(texts, "txtPayregularYTD"), "100.0"); // filled although the line is hidden
    EXPECT_EQ(textOf(texts, "txtPayOTYTD"), "<not set>");  // no overtime caption
    EXPECT_EQ(textOf(texts, "txtTotalIncome"), "2000.0");
    EXPECT_EQ(textOf(texts, "txtTotalIncomeYTD"), "6000.0");
    EXPECT_EQ(textOf(texts, "txtMedicareTaxYTD"), "87.0");
    EXPECT_EQ(textOf(texts, "lbUD1ValYTD"), "30.0");
    EXPECT_EQ(textOf(texts, "txtTotalDeduction"), "12.5");
    // 29.0 + 124.0 + 1.005 makes 154.005, and the half cent rounds up. S113 holds text and still
    // counts as a number.
    EXPECT_EQ(textOf(texts, "txtTotalTax"), "154.01");
    EXPECT_EQ(textOf(texts, "txtSSDeferTotal"), "74.5");
}

} // namespace
