/*
 * Checks how WageKinds saves the on/off states and the names of the nine wage kinds in T201.
 */
#include "SetupFixture.h"

#include "company/WageKinds.h"
#include "store/CompanyConnections.h"

#include <gtest/gtest.h>

namespace {

using WageKindsTest = SetupFixture;

TEST_F(WageKindsTest, SavingNeverWritesRegularPayAndIsAllOrNone)
{
    // states[i] belongs to the row with ID i + 1. states[0] is false here, yet row 1 stays on:
    // "110000001".
    std::array<bool, 9> states{};
    states[1] = true;
    states[8] = true;
    WageKinds::saveEnabled(*CompanyConnections::current(), states);
    EXPECT_EQ(enabledStates("T201"), "110000001");

    // Failing at row 5 shows that the others are not left half saved.
    failUpdatesOf(QStringLiteral("T201"), QStringLiteral("Enabled"), 5);
    states.fill(true);
    EXPECT_THROW(WageKinds::saveEnabled(*CompanyConnections::current(), states), SQLiteError);
    EXPECT_EQ(enabledStates("T201"), "110000001");
}

TEST_F(WageKindsTest, ANameIsStoredWithBlanksForQuotesAndAnEmptyOneIsRefused)
{
    const auto db = CompanyConnections::current();
    WageKinds::saveName(*db, 8, QStringLiteral("Mileage 'car'"));
    EXPECT_EQ(WageKinds::loadName(*db, 8), "Mileage  car ");
    EXPECT_EQ(WageKinds::load(*db)[7].description, "Mileage  car ");
    // A single blank passes; only the empty name is refused.
    EXPECT_FALSE(WageKinds::nameProblem(QStringLiteral(" ")));
    ASSERT_TRUE(WageKinds::nameProblem(QString()));
    EXPECT_EQ(WageKinds::nameProblem(QString())->message, "Failed!");
    EXPECT_THROW(WageKinds::saveName(*db, 10, QStringLiteral("x")), SQLiteError);
}

} // namespace
