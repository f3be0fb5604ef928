/*
 * Checks how two tables, one of wage kinds and one of deductions, become the captions and
 * visibility flags of a pay page. The helpers build both tables in memory and leave open only the
 * cells that a test varies. Each test then hands them to PayPageSetup::fromTables and reads the
 * fields of the result.
 */
#include "employees/PayPageSetup.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

DataTable wageKinds(const QString &sickEnabled)
{
    DataTable table;
    table.addRow({qint64(1), "Regular", qint64(1)});
    table.addRow({qint64(2), "Overtime", qint64(1)});
    // This flag is text while the other rows hold the number 1, so a test can try any spelling
    // here.
    table.addRow({qint64(3), "Sick", sickEnabled});
    // The empty name yields the vacation caption ": $", because the suffix is added even when
    // there is nothing before it.
    table.addRow({qint64(4), "", qint64(1)});
    return table;
}

DataTable deductions(const QString &enabled, const QString &percent)
{
    DataTable table;
    // Ids start at 1 and the results at index 0, so deductions[4] is "Deduction 5" and index 6 is
    // the last row.
    for (qint64 id = 1; id <= 7; ++id)
        table.addRow({id, QStringLiteral("Deduction %1").arg(id), 0.0, qint64(0), qint64(0), percent, enabled});
    return table;
}

TEST(PayPageSetupTest, RateCaptionsCarryTheDollarMarkAndFollowTheWageKinds)
{
    const PayPageSetup setup = PayPageSetup::fromTables(wageKinds("0"), deductions("1", "0"));
    EXPECT_EQ(setup.overtime.caption, "Overtime: $");
    EXPECT_TRUE(setup.overtime.shown);
    EXPECT_FALSE(setup.sick.shown);
    EXPECT_EQ(setup.vacation.caption, ": $");
    EXPECT_TRUE(setup.vacation.shown);
    EXPECT_EQ(setup.deductions[4].caption, "Deduction 5");
    EXPECT_FALSE(setup.deductions[4].percent);
}

struct FlagCase {
    const char *name;
    const char *text;
    bool enabled;
};

class PayPageFlagTest : public ::testing::TestWithParam<FlagCase>
{ };

TEST_P(PayPageFlagTest, FlagsReadAsTheTrueWordsInAnyCase)
{
    const PayPageSetup setup = PayPageSetup::fromTables(wageKinds(GetParam().text), deductions(GetParam().text, "1"));
    EXPECT_EQ(setup.sick.shown, GetParam().enabled);
    EXPECT_EQ(setup.deductions[6].shown, GetParam().enabled);
    EXPECT_EQ(setup.deductions[6].percent, true);
}

INSTANTIATE_TEST_SUITE_P(Words, PayPageFlagTest,
                         ::testing::Values(FlagCase{"Yes", "yes", true}, FlagCase{"MinusOne", "-1", true},
                                           FlagCase{"TrueInCapitals", "TRUE", true}, FlagCase{"Two", "2", false},
                                           FlagCase{"On", "on", false}, FlagCase{"Empty", "", false}),
                         RowName());

TEST(PayPageSetupTest, MissingRowsReadAsEmptyAndDisabled)
{
    const PayPageSetup setup = PayPageSetup::fromTables(DataTable(), DataTable());
    EXPECT_EQ(setup.sick.caption, ": $");
    EXPECT_FALSE(setup.sick.shown);
    EXPECT_FALSE(setup.deductions[0].shown);
}

} // namespace
