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

} // namespace

// How ticks are kept (order, serial numbers, twice ticked) is TickSelection's; see its test.
TEST(CheckSelectionTest, TheLineNamesTheTickedNumbersInTickingOrder)
{
    EXPECT_EQ(CheckSelection().line(),
              "Click on the select box to select a check. Double click on a check for more options");
    const CheckSelection two({paycheck(2, 1007), paycheck(1, 1003)});
    EXPECT_EQ(two.line(), "Selected Checks: 1007, 1003");
    EXPECT_EQ(two.serialNumbers(), (std::vector<qint64>{2, 1}));
    EXPECT_EQ(CheckSelection({paycheck(1, 1001)}).line(), "Selected Checks: 1001");
}
