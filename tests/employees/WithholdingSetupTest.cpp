/*
 * Checks how one state's row of 19 cells decides which withholding entries an employee is asked
 * for, with their captions and choices. Most tests build the row in memory and pass a
 * StateDirectory without a database, since flags, captions and filing statuses need none. The
 * county and name tests open the tax database and give the directory a plain pointer to it, so the
 * database has to outlive the directory.
 */
#include "employees/WithholdingSetup.h"

#include "employees/StateDirectory.h"
#include "store/TaxDatabase.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// An St row of the code with the flags at the given positions set and the two captions.
DataTable::Row stateRow(const QString &code, std::initializer_list<int> flags, const QString &caption1 = {},
                        const QString &caption2 = {})
{
    // Zero in every cell means that no flag is set, so a test names only the positions it wants
    // on. Flags are written last: position 0, 1, 16 or 17 would overwrite the code, the name or a
    // caption.
    DataTable::Row row(19, Cell(qint64(0)));
    row[0] = code;
    row[1] = QStringLiteral("Name of ") + code;
    row[16] = caption1;
    row[17] = caption2;
    for (const int position : flags)
        row[size_t(position)] = Cell(qint64(1));
    return row;
}

// The expected outcome for one row; offered is kept apart from statuses so that a hidden list and
// an empty one are checked separately.
struct StatusCase {
    const char *name;
    DataTable::Row row;
    bool offered;
    QStringList statuses;
};

class WithholdingStatusTest : public ::testing::TestWithParam<StatusCase>
{ };

TEST_P(WithholdingStatusTest, TheStateFilingStatusOffersTheStatesItems)
{
    const std::optional<WithholdingSetup> setup = WithholdingSetup::forState(GetParam().row, StateDirectory(nullptr));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->filingStatusOffered, GetParam().offered);
    EXPECT_EQ(setup->filingStatuses, GetParam().statuses);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, WithholdingStatusTest,
    ::testing::Values(StatusCase{"NoFlagsNoStatus", stateRow("XX", {}), false, {}},
                      StatusCase{"ConnecticutWithoutFlags", stateRow("CT", {}), true, {"A", "B", "C", "D", "E", "F"}},
                      StatusCase{"NewJerseyWithoutFlags", stateRow("NJ", {}), true, {"A", "B", "C", "D", "E"}},
                      StatusCase{"LettersWinOverFlags", stateRow("AB", {6}), true, {"A", "B", "C", "D", "E", "F"}},
                      StatusCase{"LettersNeedAFlag", stateRow("AB", {}), false, {}},
                      StatusCase{"SingleThenMarried", stateRow("KS", {6, 7}), true, {"Single", "Married"}},
                      StatusCase{"AllSevenInTheListsOrder",
                                 stateRow("GA", {6, 7, 8, 9, 10, 11, 12}),
                                 true,
                                 {"Zero Exemptions", "Single", "Head of Household", "Married", "Married (Dual Incomes)",
                                  "Married (Filing Seperates)", "Married (Filing Joint)"}}),
    RowName());

TEST(WithholdingSetupTest, AStateWithoutFlagsHidesEveryStateEntry)
{
    const std::optional<WithholdingSetup> setup
        = WithholdingSetup::forState(stateRow("TX", {}), StateDirectory(nullptr));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->stateCode, "TX");
    EXPECT_FALSE(setup->extraStateTax || setup->county || setup->percentOfFederal || setup->allowances1
                 || setup->allowances2 || setup->allowances3 || setup->filingStatusOffered);
    EXPECT_FALSE(setup->asksAnything());
    // Flag 14 alone is enough to make the setup ask something, which shows that the negative
    // result above is not simply constant.
    EXPECT_TRUE(WithholdingSetup::forState(stateRow("CA", {14}, "Regular"), StateDirectory(nullptr))->asksAnything());
    EXPECT_EQ(setup->allowances1Caption, "---");
    EXPECT_EQ(setup->allowances2Caption, "---");
}

TEST(WithholdingSetupTest, AnAllowanceFieldIsCaptionedByItsStateOrWithDashes)
{
    const StateDirectory none(nullptr);
    // Position 14 turns on the first allowance field and 15 the second. A caption is used only if
    // its flag is set and its text is not empty; the two checks below each drop one of these
    // conditions and get dashes.
    EXPECT_EQ(WithholdingSetup::forState(stateRow("CA", {14, 15}, "Regular", "Estimated"), none)->allowances2Caption,
              "Estimated");
    EXPECT_EQ(WithholdingSetup::forState(stateRow("CA", {14}, ""), none)->allowances1Caption, "---");
    EXPECT_EQ(WithholdingSetup::forState(stateRow("CA", {}, "Regular"), none)->allowances1Caption, "---");
}

TEST(WithholdingSetupTest, CountiesComeFromTheStatesListOrAreTheCityOfNewYork)
{
    const std::unique_ptr<SQLiteDatabase> taxes = openTaxDatabase();
    ASSERT_NE(taxes, nullptr);
    const StateDirectory directory(taxes.get());

    // The result is dereferenced unchecked, which relies on stateRow building all 19 cells. Flag 4
    // is set in all three rows, so the differences come from the state code.
    const WithholdingSetup newYork = *WithholdingSetup::forState(stateRow("NY", {4}), directory);
    EXPECT_EQ(newYork.counties, (QStringList{"None - None", "NY City - NYC"}));
    EXPECT_EQ(newYork.countyCaption, "City");

    const WithholdingSetup indiana = *WithholdingSetup::forState(stateRow("IN", {4}), directory);
    EXPECT_EQ(indiana.counties.front(), "Adams");
    EXPECT_EQ(indiana.countyCaption, "County");

    const WithholdingSetup other = *WithholdingSetup::forState(stateRow("OH", {4}), directory);
    // The county entry is still on for a state with no list, but it has neither choices nor a
    // caption, so users of the setup must handle both being absent.
    EXPECT_TRUE(other.county);
    EXPECT_TRUE(other.counties.isEmpty());
    EXPECT_FALSE(other.countyCaption);
}

TEST(WithholdingSetupTest, AShortRowGivesNoSetup)
{
    // With 18 cells the row is one short of the 19 needed, and the result is an empty optional,
    // not a partly filled setup.
    EXPECT_FALSE(WithholdingSetup::forState(DataTable::Row(18, Cell()), StateDirectory(nullptr)));
}

TEST(StateDirectoryTest, NamesAndCodesTranslateBothWays)
{
    const std::unique_ptr<SQLiteDatabase> taxes = openTaxDatabase();
    ASSERT_NE(taxes, nullptr);
    const StateDirectory directory(taxes.get());
    const QStringList names = directory.stateNames();
    EXPECT_EQ(names.front(), "Alabama");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(directory.codeOfName("Kentucky"), "KY");
    EXPECT_EQ(directory.nameOfCode("KY"), "Kentucky");
    // Codes are matched by exact case, so "ky" finds nothing although "KY" does.
    EXPECT_FALSE(directory.nameOfCode("ky"));
    // A state without counties gives an empty list, so callers need no separate check for a
    // missing one.
    EXPECT_TRUE(directory.counties("TX").isEmpty());
}

} // namespace
