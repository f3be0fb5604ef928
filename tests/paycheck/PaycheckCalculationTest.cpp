#include "CompanyFixture.h"

#include "paycheck/PaycheckCalculation.h"
#include "paycheck/PaycheckQueries.h"
#include "paycheck/StagingTables.h"
#include "store/CompanyColumns.h"
#include "store/TaxDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace Row = PaycheckRow;

class PaycheckCalculationTest : public CompanyFixture
{
protected:
    // The working row of one employee, paid biweekly, for the period ending 2023-03-15.
    DataTable::Row workingRow(const EmployeeRecord &employee = {}) const
    {
        addEmployee(employee);
        StagingTables::rebuildWorkingRows(*db);
        DataTable::Row row = PaycheckQueries::workingRows(*db).array.front();
        row[Row::S127] = Cell("Biweekly");
        row[Row::DateEndPeriod] = Cell("2023-03-15 12:00:00");
        row[Row::DateStartPeriod] = Cell("2023-03-02 12:00:00");
        row[Row::DateSubmitted] = Cell("2023-03-15 12:00:00");
        return row;
    }

    PaycheckCalculationInputs inputs(bool manualTax = false, const QString &repayment = {}) const
    {
        PaycheckCalculationInputs in;
        in.endDate = QDateTime(QDate(2023, 3, 15), QTime(12, 0));
        in.payrollDate = in.endDate;
        in.now = in.endDate;
        in.futaRateText = QStringLiteral("0.6");
        in.manualTax = manualTax;
        in.repaymentText = repayment;
        return in;
    }

    // A saved paycheck of the employee with the given end day and gross pay.
    void savePaycheck(const QString &endDay, double gross) const
    {
        run(QStringLiteral("INSERT INTO T105 (SSN, DateEndPeriod, DateSubmitted, S118, S120, S121, S122, CheckNo) "
                           "VALUES ('111-11-1111', ?, ?, ?, ?, ?, ?, 900)"),
            {endDay + QStringLiteral(" 12:00:00"), endDay + QStringLiteral(" 12:00:00"), gross, gross, gross, gross});
    }

    static QString cell(const DataTable::Row &row, int column) { return row[column].text(); }

    YearToDateCaches calculate(DataTable::Row &row, const PaycheckCalculationInputs &in) const
    {
        return PaycheckCalculation::calculate(db.get(), taxTables.get(), row, in);
    }

    std::unique_ptr<SQLiteDatabase> taxTables = openTaxDatabase();
};

TEST_F(PaycheckCalculationTest, SalariedPayIsTheAnnualSalaryForThePeriodWhateverTheHours)
{
    EmployeeRecord salaried;
    salaried.salaried = true;
    salaried.annualSalary = QStringLiteral("52000");
    DataTable::Row row = workingRow(salaried);
    row[Row::S100] = Cell("40");
    calculate(row, inputs());
    EXPECT_EQ(cell(row, Row::S104), "2000.0");
    EXPECT_EQ(cell(row, Row::S105), "0.0");
    EXPECT_EQ(cell(row, Row::S118), "2000.0");
}

TEST_F(PaycheckCalculationTest, OvertimeRateIsARatePerHourAndPayItemsEnterUnrounded)
{
    DataTable::Row row = workingRow();
    row[Row::S100] = Cell("10");     // 10 h at 20
    row[Row::S101] = Cell("2");      // 2 h at an overtime rate of 30
    row[Row::S1261] = Cell("10.005");
    row[Row::S1262] = Cell("10.005");
    row[Row::S1263] = Cell("1,000"); // reads as 1
    calculate(row, inputs());
    EXPECT_EQ(cell(row, Row::S105), "200.0");
    EXPECT_EQ(cell(row, Row::S106), "60.0");
    EXPECT_EQ(cell(row, Row::S118), "281.01");
}

TEST_F(PaycheckCalculationTest, RepaymentLowersNetPayButNotTheSocialSecurityTax)
{
    DataTable::Row plain = workingRow();
    plain[Row::S100] = Cell("50");
    DataTable::Row repaid = plain;
    calculate(plain, inputs());
    calculate(repaid, inputs(false, QStringLiteral("25.50")));
    EXPECT_EQ(cell(repaid, Row::deferamt), "-25.5");
    EXPECT_EQ(cell(repaid, Row::S109), cell(plain, Row::S109));
    EXPECT_EQ(repaid[Row::S122].text().toFloat(), plain[Row::S122].text().toFloat() - 25.5f);
}

TEST_F(PaycheckCalculationTest, ManualTaxesStandAsTypedAndTheRepaymentIsIgnored)
{
    DataTable::Row row = workingRow();
    row[Row::S100] = Cell("50");     // 1000.0
    row[Row::S111] = Cell("100");
    row[Row::S109] = Cell("62");
    row[Row::S110] = Cell("14.5");
    row[Row::S112] = Cell("");
    row[Row::S114] = Cell("7");
    row[Row::EmployerSocialSecurity] = Cell("61");
    row[Row::deferamt] = Cell("0");
    calculate(row, inputs(true, QStringLiteral("25")));
    EXPECT_EQ(cell(row, Row::S111), "100");
    EXPECT_EQ(cell(row, Row::S114), "7");
    EXPECT_EQ(cell(row, Row::EmployerSocialSecurity), "61");
    EXPECT_EQ(cell(row, Row::deferamt), "0");
    EXPECT_EQ(cell(row, Row::S122), "823.5");
}

TEST_F(PaycheckCalculationTest, TheSavedPaycheckOfTheSamePeriodEndIsLeftOutOfTheYearToDate)
{
    DataTable::Row row = workingRow();
    savePaycheck(QStringLiteral("2023-03-01"), 500.0);
    savePaycheck(QStringLiteral("2023-03-15"), 961.0); // the one saving this paycheck replaces
    row[Row::S100] = Cell("50");
    const YearToDateCaches caches = calculate(row, inputs());
    EXPECT_EQ(caches.summary27, 500.0f);
    EXPECT_EQ(caches.summary26, 500.0f);
}

} // namespace
