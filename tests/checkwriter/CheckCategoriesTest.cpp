#include "support/CheckWriterCompany.h"

#include "checkwriter/CheckCategories.h"
#include "checkwriter/WrittenChecks.h"
#include "store/SQLiteError.h"

#include <gtest/gtest.h>

TEST(CheckCategoriesTest, TheNextIdIsOneMoreThanTheHighestAndOneInAnEmptyTable)
{
    const CheckWriterCompany company;
    EXPECT_EQ(CheckCategories::add(company.db(), QStringLiteral("Rent")), 1);
    company.addCategory(2, QStringLiteral("Supplies"));
    company.addCategory(5, QStringLiteral("Taxes"));
    EXPECT_EQ(CheckCategories::nextId(company.db()), 6);
    EXPECT_EQ(CheckCategories::add(company.db(), QStringLiteral("O'Brien's \"shop\"")), 6);
    CheckCategories::remove(company.db(), 6);
    EXPECT_EQ(CheckCategories::nextId(company.db()), 6);
}

TEST(CheckCategoriesTest, RenamingChangesOnlyTheCategoryOfThatId)
{
    const CheckWriterCompany company;
    company.addCategory(1, QStringLiteral("Rent"));
    company.addCategory(2, QStringLiteral("Rent"));
    CheckCategories::rename(company.db(), 2, QStringLiteral("Office rent"));
    const std::vector<CheckCategories::Category> byName = CheckCategories::byName(company.db());
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName[0].name, QStringLiteral("Office rent"));
    EXPECT_EQ(byName[0].id, 2);
    EXPECT_EQ(byName[1].name, QStringLiteral("Rent"));
}

TEST(CheckCategoriesTest, DeletingACategoryClearsItsChecksOnlyAndFailsWhole)
{
    const CheckWriterCompany company;
    company.addCategory(1, QStringLiteral("Rent"));
    company.addCategory(2, QStringLiteral("Taxes"));
    const Check rent = company.saveCheck(QStringLiteral("Landlord"), 900, QDate(2023, 3, 1), 1);
    const Check tax = company.saveCheck(QStringLiteral("Treasury"), 100, QDate(2023, 3, 1), 2);
    CheckCategories::remove(company.db(), 1);
    EXPECT_EQ(WrittenChecks::find(company.db(), rent.serialNumber)->category, 0);
    EXPECT_EQ(WrittenChecks::find(company.db(), tax.serialNumber)->category, 2);

    // The second statement fails: the first is taken back.
    company.refuse("UPDATE ON T104");
    EXPECT_THROW(CheckCategories::remove(company.db(), 2), SQLiteError);
    EXPECT_EQ(CheckCategories::stored(company.db()).size(), 1u);
    EXPECT_EQ(WrittenChecks::find(company.db(), tax.serialNumber)->category, 2);
}
