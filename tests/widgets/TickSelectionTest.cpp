/*
 * Pins down TickSelection as an ordered list of serial numbers without repeats. toggle adds a
 * number at the end or removes it, and returns true just when the first number of the list has
 * changed.
 */
#include "widgets/TickSelection.h"

#include <gtest/gtest.h>

TEST(TickSelectionTest, TicksKeepTheirOrderAndSayWhenTheFirstChanged)
{
    TickSelection selection;
    EXPECT_TRUE(selection.toggle(2, true));
    EXPECT_FALSE(selection.toggle(1, true));
    EXPECT_EQ(selection.serialNumbers(), (std::vector<qint64>{2, 1}));
    // With 2 gone, 1 moves up to the first place, so this counts as a change.
    EXPECT_TRUE(selection.toggle(2, false));
    EXPECT_EQ(selection.serialNumbers(), std::vector<qint64>{1});
}

TEST(TickSelectionTest, TwoRowsOfOneCheckNumberAreToldApartByTheirSerialNumbers)
{
    TickSelection selection;
    selection.toggle(1, true);
    selection.toggle(2, true);
    // Unticking the first row removes that row, not the one ticked later.
    EXPECT_TRUE(selection.toggle(1, false));
    EXPECT_EQ(selection.serialNumbers(), std::vector<qint64>{2});
    EXPECT_FALSE(selection.contains(1));
    EXPECT_TRUE(selection.contains(2));
}

TEST(TickSelectionTest, TickingATickedRowAgainAddsItOnlyOnce)
{
    TickSelection selection;
    selection.toggle(1, true);
    EXPECT_FALSE(selection.toggle(1, true));
    EXPECT_FALSE(selection.toggle(5, false));
    EXPECT_EQ(selection.serialNumbers(), std::vector<qint64>{1});
}

TEST(TickSelectionTest, SelectAllTicksEveryRowInTheListsOrderOnce)
{
    TickSelection selection;
    selection.toggle(9, true);
    // The 9 ticked before is dropped and the second 3 is passed over, so {3, 1, 3, 2} leaves 3, 1,
    // 2.
    selection.selectAll({3, 1, 3, 2});
    EXPECT_EQ(selection.serialNumbers(), (std::vector<qint64>{3, 1, 2}));
    EXPECT_FALSE(selection.contains(9));
}
