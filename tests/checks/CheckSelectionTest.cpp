#include "checks/CheckSelection.h"

#include <gtest/gtest.h>

namespace {

Check paycheck(qint64 id, qint64 number)
{
    Check check;
    check.serialNumber = id;
    check.checkNumber = number;
    return check;
}

}  // namespace

TEST(CheckSelectionTest, TicksKeepTheirOrderAndTheLineNamesTheNumbers)
{
    CheckSelection selection;
    EXPECT_EQ(selection.line(),
              "Click on the select box to select a check. Double click on a check for more options");
    EXPECT_TRUE(selection.toggle(paycheck(2, 1007), true));
    EXPECT_FALSE(selection.toggle(paycheck(1, 1003), true));
    EXPECT_EQ(selection.line(), "Selected Checks: 1007, 1003");
    EXPECT_EQ(selection.serialNumbers(), (std::vector<qint64>{2, 1}));
}

TEST(CheckSelectionTest, TwoPaychecksOfOneNumberAreToldApartByTheirSerialNumbers)
{
    CheckSelection selection;
    selection.toggle(paycheck(1, 1001), true);
    selection.toggle(paycheck(2, 1001), true);
    // Unticking the first row removes that paycheck, not the one ticked later.
    EXPECT_TRUE(selection.toggle(paycheck(1, 1001), false));
    EXPECT_EQ(selection.serialNumbers(), std::vector<qint64>{2});
    EXPECT_FALSE(selection.contains(1));
    EXPECT_TRUE(selection.contains(2));
}

TEST(CheckSelectionTest, TickingATickedCheckAgainAddsItOnlyOnce)
{
    CheckSelection selection;
    selection.toggle(paycheck(1, 1001), true);
    EXPECT_FALSE(selection.toggle(paycheck(1, 1001), true));
    EXPECT_FALSE(selection.toggle(paycheck(5, 1005), false));
    EXPECT_EQ(selection.line(), "Selected Checks: 1001");
}
