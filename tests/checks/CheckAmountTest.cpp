#include "checks/CheckAmount.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    const char *name;
    double amount;
    const char *words;
};

class AmountInWordsTest : public ::testing::TestWithParam<WordsCase>
{ };

} // namespace

TEST_P(AmountInWordsTest, SpellsTheWholeDollarsAndGivesTheCents)
{
    EXPECT_EQ(amountInWords(GetParam().amount), QLatin1String(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountInWordsTest,
    ::testing::Values(WordsCase{"ThousandsAndCents", 1234.56, " One Thousand Two Hundred Thirty-four and 56/100"},
                      WordsCase{"AMillion", 1000000, " One Million and 0/100"},
                      WordsCase{"HalfADollar", 21.5, " Twenty-one and 50/100"},
                      WordsCase{"OneCent", 0.01, " Zero and 1/100"}, WordsCase{"Zero", 0, " Zero and 0/100"},
                      WordsCase{"FiveCents", 12.05, " Twelve and 5/100"},
                      WordsCase{"AHundred", 100, " One Hundred and 0/100"},
                      WordsCase{"Teens", 13.13, " Thirteen and 13/100"},
                      WordsCase{"AThousandAndAQuarter", 1000.25, " One Thousand and 25/100"},
                      WordsCase{"Negative", -12.34, " Minus Twelve and -34/100"},
                      // Figures and words from the same cents: never "Five and 100/100".
                      WordsCase{"CentsRoundUpToADollar", 5.999, " Six and 0/100"},
                      WordsCase{"HalfACentRoundsUpToADollar", 0.995000001, " One and 0/100"}),
    RowName());

TEST(CheckAmountTest, TheFiguresComeFromTheSameCentsAsTheWords)
{
    EXPECT_EQ(CheckAmount::figures(1234.5), QStringLiteral("**1234.50"));
    EXPECT_EQ(CheckAmount::figures(5.999), QStringLiteral("**6.00"));
    EXPECT_EQ(CheckAmount::figures(1000000), QStringLiteral("**1000000.00"));
    EXPECT_EQ(CheckAmount::cents(12.05), 1205);
    EXPECT_EQ(CheckAmount::cents(-0.005), -1); // halves away from zero
    EXPECT_EQ(CheckAmount::cents(std::numeric_limits<double>::infinity()), 0);
}
