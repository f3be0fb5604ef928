#include "checks/CheckSetup.h"

#include "support/CheckCompany.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

struct EntryCase {
    const char *name;
    const char *checkNumber;
    const char *offset;
    CheckSetup::Entry refused;
};

class CheckSetupEntries : public ::testing::TestWithParam<EntryCase>
{ };

TEST_P(CheckSetupEntries, TheCheckNumberIsAWholeNumberOfAtLeastOneAndOffsetsAreNumbers)
{
    CheckSetupValues values;
    values.currentCheckNumber = QString::fromUtf8(GetParam().checkNumber);
    values.offsetLeft = values.offsetRight = values.offsetDown = values.checkMargin = QStringLiteral("0");
    values.offsetUp = QString::fromUtf8(GetParam().offset);
    const CheckSetup::Problem problem = CheckSetup::problem(values);
    EXPECT_EQ(problem.entry, GetParam().refused);
    EXPECT_EQ(problem.message.isEmpty(), GetParam().refused == CheckSetup::Entry::None);
}

INSTANTIATE_TEST_SUITE_P(Entries, CheckSetupEntries,
                         ::testing::Values(EntryCase{"Accepted", "1001", "0.25", CheckSetup::Entry::None},
                                           EntryCase{"NegativeOffset", "1", "-.5", CheckSetup::Entry::None},
                                           EntryCase{"Letters", "abc", "0", CheckSetup::Entry::CheckNumber},
                                           EntryCase{"Zero", "0", "0", CheckSetup::Entry::CheckNumber},
                                           EntryCase{"Fraction", "1001.5", "0", CheckSetup::Entry::CheckNumber},
                                           EntryCase{"EmptyNumber", "", "0", CheckSetup::Entry::CheckNumber},
                                           EntryCase{"OffsetWithUnit", "1001", "0.25in", CheckSetup::Entry::OffsetUp},
                                           EntryCase{"EmptyOffset", "1001", "", CheckSetup::Entry::OffsetUp}),
                         RowName());

TEST(CheckSetupTest, TheHeadingDropsTheLastThreeCharactersOfTheFileName)
{
    EXPECT_EQ(CheckSetup::heading(QStringLiteral("Company.dat")), "Check/Account Setup (Company.)");
    EXPECT_EQ(CheckSetup::heading(QStringLiteral("dat")), "Check/Account Setup ()");
}

TEST(CheckSetupTest, ASaveThatLeavesTheCheckNumberAloneKeepsTheNumberAdvancedSince)
{
    CheckCompany company;
    CheckSetupValues values = CheckSetup::load(company.db());
    values.bankName = QStringLiteral("Farmer's \"Bank\"");
    // The paycheck window advances the number while the page shows the old one.
    company.setCompany(T100::CurrentCheckNo, 1010);
    CheckSetup::save(company.db(), values, false);

    const CheckSetupValues saved = CheckSetup::load(company.db());
    EXPECT_EQ(saved.currentCheckNumber, "1010");
    EXPECT_EQ(saved.bankName, values.bankName);
    EXPECT_EQ(saved.routingNumber, values.routingNumber);

    values.currentCheckNumber = QStringLiteral("2000");
    CheckSetup::save(company.db(), values, true);
    EXPECT_EQ(CheckSetup::load(company.db()).previewCheckNumber, 2000);
}
