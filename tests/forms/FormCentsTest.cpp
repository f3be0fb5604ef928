#include "forms/FormCents.h"

#include "store/Cell.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

using FormCents::Cents;

struct TextCase {
    const char *name;
    const char *text;
    Cents cents;
};

class FormCentsReading : public ::testing::TestWithParam<TextCase>
{ };

TEST_P(FormCentsReading, ReadsTheLeadingNumberRoundedToCents)
{
    EXPECT_EQ(FormCents::fromText(QLatin1String(GetParam().text)), GetParam().cents) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FormCentsReading,
    ::testing::Values(TextCase{"TwoDecimals", "1234.56", 123456}, TextCase{"OneDecimal", "12.5", 1250},
                      TextCase{"Whole", "75", 7500}, TextCase{"HalfACentRoundsUp", "1.005", 101},
                      TextCase{"BelowHalfACentRoundsDown", "1.0049", 100},
                      TextCase{"NegativeHalfRoundsAwayFromZero", "-0.035", -4}, TextCase{"Negative", "-12.30", -1230},
                      TextCase{"ADoubleSumsError", "1071.5600000000002", 107156},
                      TextCase{"BlanksAndWordsAround", "  8641.99 dollars", 864199},
                      TextCase{"NoLeadingZero", ".5", 50}, TextCase{"Exponent", "1e3", 100000},
                      TextCase{"Empty", "", 0}, TextCase{"Letters", "abc", 0}, TextCase{"ALoneMinus", "-", 0},
                      TextCase{"AHundredMillion", "123456789.99", 12345678999}),
    RowName());

TEST(FormCentsTest, WritesTwoDecimalsWithTheSign)
{
    EXPECT_EQ(FormCents::text(0), "0.00");
    EXPECT_EQ(FormCents::text(5), "0.05");
    EXPECT_EQ(FormCents::text(-3), "-0.03");
    EXPECT_EQ(FormCents::text(123456789), "1234567.89");
}

TEST(FormCentsTest, ReadsCellsThroughTheirTextForm)
{
    EXPECT_EQ(FormCents::fromCell(Cell(4109.60676)), 410961);
    EXPECT_EQ(FormCents::fromCell(Cell(qint64(15))), 1500);
    EXPECT_EQ(FormCents::fromCell(Cell()), 0);
}

TEST(FormCentsTest, RatesRoundHalfAwayFromZero)
{
    EXPECT_EQ(FormCents::times(3314199, 1240), 410961); // 4109.60676
    EXPECT_EQ(FormCents::times(864199, 145), 12531);    // 125.308855
    EXPECT_EQ(FormCents::times(50, 1000), 5);           // 0.05 exactly
    EXPECT_EQ(FormCents::times(25, 2000), 5);           // 0.05 from a half cent
    EXPECT_EQ(FormCents::times(-25, 2000), -5);
}

} // namespace
