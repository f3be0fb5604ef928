/*
 * Exercises the deduction rules directly on the database, without a window. The seven deductions
 * are rows 1 to 7 of T102, and an employee's amounts for them stand in the matching columns F1231
 * to F1237 of T103. The tests cover loading, finding an employee who blocks switching a deduction
 * off, saving the on and off states as a unit, and translating a deduction's tax flags both ways.
 * Row numbers start at 1 while the loaded array starts at 0.
 */
#include "SetupFixture.h"

#include "company/DeductionSettings.h"
#include "store/CompanyConnections.h"

#include <gtest/gtest.h>

namespace {

class DeductionSettingsTest : public SetupFixture
{
protected:
    // SQL can bind values but not column names, so the column is put into the text and the other
    // three values are bound.
    void addEmployee(const QString &first, const QString &last, const QString &column, double amount) const
    {
        // The column name comes from the test itself.
        run(QStringLiteral("INSERT INTO T103 (FName, LName, %1) VALUES (?, ?, ?)").arg(column), {first, last, amount});
    }
};

TEST_F(DeductionSettingsTest, TheSevenDeductionsAreReadWithTheirNamesAndStates)
{
    // IDs 2 and 7 come back at indexes 1 and 6.
    run(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID IN (2, 7)"));
    const auto deductions = DeductionSettings::load(*CompanyConnections::current());
    ASSERT_EQ(deductions.size(), 7u);
    EXPECT_EQ(deductions[0].description, "Health Insurance");
    EXPECT_FALSE(deductions[0].enabled);
    EXPECT_TRUE(deductions[1].enabled);
    EXPECT_TRUE(deductions[6].enabled);

    // A missing row is an error; the loader doesn't return a shorter or partly filled set.
    run(QStringLiteral("DELETE FROM T102 WHERE ID = 7"));
    EXPECT_THROW(DeductionSettings::load(*CompanyConnections::current()), SQLiteError);
}

TEST_F(DeductionSettingsTest, TheFirstEmployeeCarryingTheDeductionIsNamed)
{
    addEmployee(QStringLiteral("Ann"), QStringLiteral("Baker"), QStringLiteral("F1233"), 10);
    addEmployee(QStringLiteral("Bob"), QStringLiteral("Cole"), QStringLiteral("F1233"), 20);
    addEmployee(QStringLiteral("Cy"), QStringLiteral("Dunn"), QStringLiteral("F1236"), 5);
    // An amount of 0 counts as not using the deduction, so deduction 7 has no user although Di has
    // a row.
    addEmployee(QStringLiteral("Di"), QStringLiteral("Eve"), QStringLiteral("F1237"), 0);
    const auto db = CompanyConnections::current();
    // Ann and Bob both carry deduction 3; Ann, inserted first, is the one named.
    EXPECT_EQ(DeductionSettings::employeeUsing(*db, 3), "Ann Baker");
    EXPECT_EQ(DeductionSettings::employeeUsing(*db, 6), "Cy Dunn");
    EXPECT_EQ(DeductionSettings::employeeUsing(*db, 7), std::nullopt);
    EXPECT_EQ(DeductionSettings::employeeUsing(*db, 1), std::nullopt);
    EXPECT_EQ(DeductionSettings::inUseWarning("Ann Baker").information,
              "Ann Baker used this deduction. Please set this deduction to zero for Ann Baker.");
}

TEST_F(DeductionSettingsTest, TheStatesAreSavedAllOrNone)
{
    const std::array<bool, 7> states{true, false, true, false, true, false, true};
    DeductionSettings::saveEnabled(*CompanyConnections::current(), states);
    EXPECT_EQ(enabledStates("T102"), "1010101");

    // The third update fails, after rows 1 and 2 have been written. The empty braces mean all
    // seven off, so without a rollback row 1 would already read 0 and the string would start with
    // 0.
    failUpdatesOf(QStringLiteral("T102"), QStringLiteral("Enabled"), 3);
    EXPECT_THROW(DeductionSettings::saveEnabled(*CompanyConnections::current(), {}), SQLiteError);
    EXPECT_EQ(enabledStates("T102"), "1010101");
}

TEST_F(DeductionSettingsTest, TheDetailShowsTheTaxTreatmentAsTheWindowsBoxesDo)
{
    // The federal column excludes unless its text is exactly 1. For the state, 1 means taxed, 2
    // means excluded, and empty takes the federal answer: 0 with 1 gives excluded federally but
    // taxed by the state.
    struct Case {
        const char *taxable;
        const char *state;
        bool excludeFromIncome;
        bool excludeFromState;
    };
    const Case cases[] = {
        {"1", "", false, false},                          // an empty state treatment follows the federal one
        {"0", "", true, true},   {"yes", "", true, true}, // only the text "1" reads as taxable
        {"0", "1", true, false}, {"1", "2", false, true},
    };
    const auto db = CompanyConnections::current();
    for (const Case &c : cases) {
        // One row serves all cases, since each case overwrites both columns.
        run(QStringLiteral("UPDATE T102 SET Taxable = ?, ExField2 = ? WHERE ID = 4"),
            {QString::fromLatin1(c.taxable), QString::fromLatin1(c.state)});
        const DeductionDetails details = DeductionSettings::loadDetails(*db, 4);
        EXPECT_EQ(details.excludeFromIncome, c.excludeFromIncome) << c.taxable << "/" << c.state;
        EXPECT_EQ(details.excludeFromStateIncome, c.excludeFromState) << c.taxable << "/" << c.state;
    }
    EXPECT_THROW(DeductionSettings::loadDetails(*db, 8), SQLiteError);
}

TEST_F(DeductionSettingsTest, TheDetailIsStoredAsTheCalculationReadsIt)
{
    const auto db = CompanyConnections::current();
    // Starting from the loaded details keeps the fields that aren't changed here at their stored
    // values.
    DeductionDetails details = DeductionSettings::loadDetails(*db, 2);
    details.description = QStringLiteral("Roth \"401K\"");
    details.annualLimit.clear();
    details.excludeFromIncome = false;
    details.excludeFromSSA = true;
    details.box14 = true;
    details.excludeFromStateIncome = true;
    DeductionSettings::saveDetails(*db, 2, details);

    const DataTable row = query(QStringLiteral("SELECT Description, AnnualLimit, Taxable, FICATaxable, ExField1, "
                                               "ExField2, Enabled FROM T102 WHERE ID = 2"));
    EXPECT_EQ(row.cell(0, 0).text(), "Roth  401K ");
    // A cleared limit is stored as 0.0 and not as an empty text.
    EXPECT_EQ(row.cell(0, 1).text(), "0.0");
    // The exclusion flags are stored the other way round: excludeFromIncome false becomes Taxable
    // 1, and excludeFromSSA true becomes FICATaxable 0.
    EXPECT_EQ(row.cell(0, 2).text(), "1");
    EXPECT_EQ(row.cell(0, 3).text(), "0");
    EXPECT_EQ(row.cell(0, 4).text(), "1");
    EXPECT_EQ(row.cell(0, 5).text(), "2");
    // Saving the details leaves the on or off state alone; that belongs to saveEnabled().
    EXPECT_EQ(row.cell(0, 6).text(), "0");
    EXPECT_THROW(DeductionSettings::saveDetails(*db, 9, details), SQLiteError);
}

TEST_F(DeductionSettingsTest, AnEmptyDescriptionAndABadLimitAreRefused)
{
    DeductionDetails details;
    details.description = QStringLiteral("Union dues");
    EXPECT_FALSE(DeductionSettings::problem(details));
    // Qt reads inf and nan as numbers, and nan < 0 is false, so a plain test for a negative limit
    // would let both through. An empty limit, as in the check before the loop, is accepted.
    for (const char *limit : {"-5", "inf", "nan"}) {
        details.annualLimit = QLatin1String(limit);
        ASSERT_TRUE(DeductionSettings::problem(details)) << limit;
        EXPECT_EQ(DeductionSettings::problem(details)->outlet, "txtUplimit");
    }
    // Resets every field, so the description is empty and the bad limit left by the loop can't be
    // the cause of the refusal.
    details = {};
    ASSERT_TRUE(DeductionSettings::problem(details));
    EXPECT_EQ(DeductionSettings::problem(details)->information, "The deduction description can't be empty!");
}

} // namespace
