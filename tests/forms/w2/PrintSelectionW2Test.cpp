#include "CompanyFile.h"

#include "forms/w2/PrintSelectionW2.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

TEST(PrintSelectionW2Test, AFreshCompanyOpensOnTheDefaultsAndTheFirstSaveMakesTheRow)
{
    CompanyFile company;
    ASSERT_TRUE(company.isReady());
    company.db().execute(QStringLiteral("DELETE FROM T116"));
    const PrintSelectionW2 defaults = PrintSelectionW2::load(company.db());
    EXPECT_EQ(defaults.PaperType, "Blank");
    EXPECT_EQ(defaults.CopyType, "Copy B-Employee Federal");
    EXPECT_EQ(defaults.HTOffDir, "Left");
    EXPECT_EQ(defaults.VTValue, "0.0");

    PrintSelectionW2 chosen;
    chosen.PaperType = QStringLiteral("Preprinted");
    chosen.HTOffDir = QStringLiteral("Right");
    chosen.HTValue = QStringLiteral("2.5");
    chosen.VTOffDir = QStringLiteral("Down");
    chosen.VTValue = QStringLiteral("abc"); // stored as typed
    chosen.save(company.db());
    chosen.save(company.db());
    EXPECT_EQ(company.db().query(QStringLiteral("SELECT COUNT(*) FROM T116")).cell(0, 0).text(), "1");
    const PrintSelectionW2 reopened = PrintSelectionW2::load(company.db());
    EXPECT_EQ(reopened.PaperType, "Preprinted");
    EXPECT_EQ(reopened.HTOffDir, "Right");
    EXPECT_EQ(reopened.HTValue, "2.5");
    EXPECT_EQ(reopened.VTOffDir, "Down");
    EXPECT_EQ(reopened.VTValue, "abc");
    EXPECT_EQ(reopened.printDest, "Current Employee");
}

// The W-3's offsets are kept from its first print in a fresh company, and the
// row it makes gives the W-2 window its defaults.
TEST(PrintSelectionW2Test, W3OffsetsInAFreshCompanyAreKeptAndTheW2KeepsItsDefaults)
{
    CompanyFile company;
    ASSERT_TRUE(company.isReady());
    company.db().execute(QStringLiteral("DELETE FROM T116"));
    W3PrintSelection offsets;
    offsets.HTOffDir = QStringLiteral("Right");
    offsets.HTValue = QStringLiteral("0.25");
    offsets.VTOffDir = QStringLiteral("Down");
    offsets.VTValue = QStringLiteral("0.1");
    offsets.save(company.db());
    const W3PrintSelection reopened = W3PrintSelection::load(company.db());
    EXPECT_EQ(reopened.HTOffDir, "Right");
    EXPECT_EQ(reopened.HTValue, "0.25");
    EXPECT_EQ(reopened.VTOffDir, "Down");
    EXPECT_EQ(reopened.VTValue, "0.1");
    const PrintSelectionW2 w2 = PrintSelectionW2::load(company.db());
    EXPECT_EQ(w2.PaperType, "Blank");
    EXPECT_EQ(w2.CopyType, "Copy B-Employee Federal");
    EXPECT_EQ(w2.HTValue, "0.0");
}
