/*
 * Exercises the record behind manual year-to-date entries without a window: staging, loading and
 * saving against the fixture's database, and the totals as a pure calculation. In add mode a row
 * is first staged in T107, then save() updates it and stores it in T105, after which the record
 * leaves add mode and later saves update that row. The field texts are keyed by widget name, and
 * totals() derives gross and net from the same kind of map.
 */
#include "paycheck/ManualYearToDate.h"
#include "paycheck/StagingTables.h"
#include "platform/NumberText.h"
#include "store/CompanyColumns.h"
#include "support/CompanyFixture.h"

#include <gtest/gtest.h>

namespace {

class ManualYearToDateTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        addEmployee({});
    }

    // The gross goes in twice, as the regular pay and as the gross income. The three dates differ,
    // so a test can tell which of them reached a column.
    static QHash<QString, QString> texts(const QString &gross)
    {
        return {{"dtpEndDate", "2023-02-28 14:30:00"},
                {"dtpStartDate", "2023-01-01 14:30:00"},
                {"dtpPayrollDate", "2023-03-01 14:30:00"},
                {"txtPayRegular", gross},
                {"txtGrossIncome", gross},
                {"txtSSTax", "62.0"}};
    }

    DataTable manualRows() const
    {
        return query(QStringLiteral("SELECT S105, S118, S109, DateEndPeriod, DateLastEdit, S127, HourlyPay1 FROM T105 "
                                    "WHERE S127 = 'Manual'"));
    }
};

TEST_F(ManualYearToDateTest, AddModeStoresOneManualRowAndLaterSavesUpdateIt)
{
    // Staging comes before load(), which in add mode reads the staged row and already finds the
    // employee's first name in it.
    ASSERT_TRUE(StagingTables::stageManualRow(*db, QStringLiteral("111-11-1111")));
    ManualYearToDate record(*db, QStringLiteral("111-11-1111"), true);
    const DataTable staged = record.load();
    ASSERT_EQ(staged.rowCount(), 1);
    EXPECT_EQ(staged.cell(0, PaycheckRow::FName).text(), "Ann");

    record.save(texts("1000.0"));
    // The first successful save switches the record out of add mode; without that the second save
    // would insert another row.
    EXPECT_FALSE(record.adding());
    record.save(texts("1500.0"));

    const DataTable rows = manualRows();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.cell(0, 0).text(), "1500.0");
    EXPECT_EQ(rows.cell(0, 1).text(), "1500.0");
    EXPECT_EQ(rows.cell(0, 2).text(), "62.0");
    EXPECT_EQ(rows.cell(0, 3).text(), "2023-02-28 14:30:00");
    // The last-edit column takes the period's end, 2023-02-28, and not the payroll date of
    // 2023-03-01.
    EXPECT_EQ(rows.cell(0, 4).text(), "2023-02-28 14:30:00");
    EXPECT_EQ(rows.cell(0, 5).text(), "Manual");
    EXPECT_EQ(rows.cell(0, 6).text(), "Regular");
}

// Loading without a manual row is harmless and gives no rows, but saving throws, so an update that
// touches nothing cannot pass for a success.
TEST_F(ManualYearToDateTest, EditWithoutAManualRowIsAFailureNotASuccess)
{
    ManualYearToDate record(*db, QStringLiteral("111-11-1111"), false);
    EXPECT_EQ(record.load().rowCount(), 0);
    EXPECT_THROW(record.save(texts("1000.0")), ManualYearToDate::NoManualRow);
}

TEST_F(ManualYearToDateTest, AFailedStagingUpdateInsertsNothing)
{
    ASSERT_TRUE(StagingTables::stageManualRow(*db, QStringLiteral("111-11-1111")));
    // The trigger fires per updated row, so T107 must already hold the staged row for the refusal
    // to happen. RAISE(ABORT) makes the update fail with an error, which surfaces as SQLiteError.
    run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON T107 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ManualYearToDate record(*db, QStringLiteral("111-11-1111"), true);
    EXPECT_THROW(record.save(texts("1000.0")), SQLiteError);
    // Still being in add mode means the record has not taken the failed save for a stored one.
    EXPECT_TRUE(record.adding());
    EXPECT_EQ(manualRows().rowCount(), 0);
}

TEST(ManualYearToDateTotals, GrossIsThePayAndNetLessDeductionsAndEmployeeTaxes)
{
    // Fields absent from the map count as zero.
    const ManualYearToDate::Totals empty = ManualYearToDate::totals({});
    EXPECT_EQ(empty.gross, 0.0);
    EXPECT_EQ(empty.net, 0.0);

    // Gross is 1000 + 200.5 = 1200.5. Net takes off 50, 100 and 10.25, which leaves 1040.25, and
    // the employer's 99 is not deducted. The text "1,000" counts as 1 and not as a thousand, hence
    // 1039.25.
    const ManualYearToDate::Totals totals = ManualYearToDate::totals({{"txtPaySalary", "1000"},
                                                                      {"txtUDPay5Val", "200.5"},
                                                                      {"txtUD7Val", "50"},
                                                                      {"txtIncomeTax", "100"},
                                                                      {"txtLocalTax", "10.25"},
                                                                      {"txtEmployerMedicare", "99"},
                                                                      {"txtSSTax", "1,000"}});
    EXPECT_EQ(totals.gross, 1200.5);
    EXPECT_EQ(totals.net, 1039.25);
}

// Added exactly and rounded to cents once: single precision made 2036.3999 of
// 2400 - 180 - 148.8 - 34.8, and loses the cent above 131,072.
TEST(ManualYearToDateTotals, TotalsAreExactToTheCent)
{
    struct Case {
        const char *label;
        QHash<QString, QString> texts;
        const char *gross, *net;
    };
    const Case cases[] = {
        {"tenths",
         {{"txtPayRegular", "2400"}, {"txtIncomeTax", "180"}, {"txtSSTax", "148.8"}, {"txtMedicareTax", "34.8"}},
         "2400.0",
         "2036.4"},
        {"a salary and a bonus above 131,072",
         {{"txtPaySalary", "10833.33"}, {"txtUDPay1Val", "300000"}, {"txtIncomeTax", "0.01"}},
         "310833.33",
         "310833.32"},
        {"half a cent typed", {{"txtPayRegular", "100.005"}}, "100.01", "100.01"},
        {"the largest year",
         {{"txtPaySalary", "99999999.98"}, {"txtPayOT", "0.01"}, {"txtLocalTax", "0.01"}},
         "99999999.99",
         "99999999.98"},
    };
    for (const Case &c : cases) {
        const ManualYearToDate::Totals totals = ManualYearToDate::totals(c.texts);
        // Comparing the shortest text instead of the number catches a stray tail such as
        // 2036.3999, and whole amounts keep one decimal, as in 2400.0.
        EXPECT_EQ(NumberText::shortest(totals.gross), QLatin1String(c.gross)) << c.label;
        EXPECT_EQ(NumberText::shortest(totals.net), QLatin1String(c.net)) << c.label;
    }
}

} // namespace
