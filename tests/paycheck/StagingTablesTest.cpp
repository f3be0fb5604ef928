/*
 * Checks how employees and company settings are turned into staged paycheck rows: the working rows
 * in T108 for the active employees, and a single manual row in T107 for a chosen one. The tests
 * add employees and deductions through the fixture, run StagingTables, then read the tables back
 * with SQL. Deduction captions end in a digit that encodes three settings.
 */
#include "paycheck/StagingTables.h"
#include "support/CompanyFixture.h"

#include <gtest/gtest.h>

namespace {

class StagingTablesTest : public CompanyFixture
{
protected:
    // Zoe is added first and Ann last, so rows in insertion order would not pass for rows sorted
    // by first name. Carl is terminated and must stay out of the working rows.
    void addThree() const
    {
        EmployeeRecord zoe;
        zoe.firstName = QStringLiteral("Zoe");
        zoe.ssn = QStringLiteral("333-33-3333");
        addEmployee(zoe);
        EmployeeRecord gone;
        gone.firstName = QStringLiteral("Carl");
        gone.ssn = QStringLiteral("444-44-4444");
        gone.terminated = true;
        addEmployee(gone);
        addEmployee({}); // Ann
    }
};

TEST_F(StagingTablesTest, WorkingRowsAreTheActiveEmployeesByFirstNameWithTheCaptions)
{
    addThree();
    // The digit adds 1 when the first flag is false, 2 when the second is false and 4 when the
    // third is true.
    enableDeduction(2, false, true, true);  // 401K: 1 + 4
    enableDeduction(6, false, false, true); // Other 1: 1 + 2 + 4
    enableDeduction(7, true, true, false);  // Other 2: 0
    // This row matches no employee, so the rebuild has to clear the table before filling it.
    run(QStringLiteral("INSERT INTO T108 (SSN, FName) VALUES ('999-99-9999', 'Left over')"));

    StagingTables::rebuildWorkingRows(*db);

    const DataTable rows = query(QStringLiteral(
        "SELECT FName, S113, S1231, S1232, S1236, S1237, HourlyPay1, HourlyPay4, S1251, F100 FROM T108"));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.cell(0, 0).text(), "Ann");
    EXPECT_EQ(rows.cell(1, 0).text(), "Zoe");
    EXPECT_EQ(rows.cell(0, 1).text(), "0.0");
    EXPECT_EQ(rows.cell(0, 2).text(), ""); // deduction 1 is off
    EXPECT_EQ(rows.cell(0, 3).text(), "401K 5");
    EXPECT_EQ(rows.cell(0, 4).text(), "Other 1 7");
    EXPECT_EQ(rows.cell(0, 5).text(), "Other 2 0");
    EXPECT_EQ(rows.cell(0, 6).text(), "Regular");
    EXPECT_EQ(rows.cell(0, 7).text(), "Vacation");
    EXPECT_EQ(rows.cell(0, 8).text(), ""); // pay item 1 is off
    EXPECT_EQ(rows.cell(0, 9).text(), "20.0");
}

TEST_F(StagingTablesTest, LongDescriptionsAreCutToFortyEightCharacters)
{
    const QString description = QString(60, QLatin1Char('x'));
    // The cut applies to the description alone, so the kind digit survives: 48 characters, a space
    // and 0.
    EXPECT_EQ(StagingTables::deductionCaption(description, true, true, false), QString(48, QLatin1Char('x')) + " 0");
    EXPECT_EQ(StagingTables::deductionCaption("Health", false, false, false), "Health 3");
}

TEST_F(StagingTablesTest, AFailedRebuildLeavesTheEarlierRowsWhole)
{
    addThree();
    StagingTables::rebuildWorkingRows(*db);
    // Inserts fail from here on. The two earlier rows survive only if clearing and refilling are
    // undone together.
    run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T108 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(StagingTables::rebuildWorkingRows(*db), SQLiteError);
    EXPECT_EQ(query(QStringLiteral("SELECT * FROM T108")).rowCount(), 2);
}

TEST_F(StagingTablesTest, ManualRowIsStagedForAnyEmployeeWhileSomeoneIsActive)
{
    addThree();
    // Carl is terminated and can still get a manual row, because Zoe and Ann are active.
    ASSERT_TRUE(StagingTables::stageManualRow(*db, QStringLiteral("444-44-4444")));
    const DataTable rows = query(QStringLiteral("SELECT FName, S127, S113, HourlyPay2 FROM T107"));
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.cell(0, 0).text(), "Carl");
    EXPECT_EQ(rows.cell(0, 1).text(), "Manual");
    EXPECT_EQ(rows.cell(0, 2).text(), "0.0");
    EXPECT_EQ(rows.cell(0, 3).text(), "Overtime");
}

TEST_F(StagingTablesTest, NoManualRowWithoutAnyActiveEmployee)
{
    EmployeeRecord gone;
    gone.terminated = true;
    addEmployee(gone);
    // With no active employee the call reports false and stages nothing, even though the requested
    // employee exists.
    EXPECT_FALSE(StagingTables::stageManualRow(*db, gone.ssn));
    EXPECT_EQ(query(QStringLiteral("SELECT * FROM T107")).rowCount(), 0);
}

} // namespace
