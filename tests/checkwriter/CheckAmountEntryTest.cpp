#include "checkwriter/CheckAmountEntry.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct AmountCase {
    const char *name;
    const char *typed;
    qint64 cents;        // accepted amount; -1 when refused
    const char *message; // the refusal's message
};

class CheckAmountEntryTest : public testing::TestWithParam<AmountCase>
{ };

} // namespace

TEST_P(CheckAmountEntryTest, ReadsTheTypedAmountIntoWholeCentsOrRefusesIt)
{
    const AmountCase c = GetParam();
    const CheckAmountEntry entry = CheckAmountEntry::read(QString::fromUtf8(c.typed));
    if (c.cents < 0) {
        ASSERT_TRUE(entry.refusal) << c.typed;
        EXPECT_EQ(entry.refusal->message, QString::fromUtf8(c.message)) << c.typed;
    } else {
        ASSERT_FALSE(entry.refusal) << c.typed;
        EXPECT_EQ(entry.cents, c.cents) << c.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CheckAmountEntryTest,
    testing::Values(AmountCase{"DollarsAndCents", "125.40", 12540, ""}, AmountCase{"WholeDollars", "100", 10000, ""},
                    AmountCase{"ZeroCents", "100.00", 10000, ""},
                    AmountCase{"ThousandsGrouped", "1,000.00", 100000, ""},
                    AmountCase{"TheLargestAmount", "9,999,999.99", 999999999, ""},
                    AmountCase{"AThirdDecimalZero", "12.340", 1234, ""},
                    AmountCase{"Zero", "0", -1, "Invalid amount entered"},
                    AmountCase{"Negative", "-1", -1, "Invalid amount entered"},
                    AmountCase{"AThirdDecimal", "12.345", -1, "Invalid amount entered"},
                    AmountCase{"Empty", "", -1, "Invalid amount entered"},
                    AmountCase{"Letters", "abc", -1, "Invalid amount entered"},
                    AmountCase{"AComma", ",", -1, "Invalid amount entered"},
                    AmountCase{"TenMillionGrouped", "10,000,000.00", -1, "Amount entered is too large"},
                    AmountCase{"TwelveMillion", "12000000", -1, "Amount entered is too large"},
                    AmountCase{"TwentyThreeDigits", "99999999999999999999999", -1, "Amount entered is too large"}),
    RowName());

TEST(CheckAmountEntryWordsTest, WordsComeFromTheSameCentsAndARefusedAmountShowsWhyInstead)
{
    EXPECT_EQ(CheckAmountEntry::words(QStringLiteral("125.40")), QStringLiteral("One Hundred Twenty-five and 40/100"));
    EXPECT_EQ(CheckAmountEntry::words(QStringLiteral("12.345")),
              QStringLiteral("A check is paid in whole cents: enter at most two decimals."));
    EXPECT_EQ(CheckAmountEntry::words(QStringLiteral("-5")),
              QStringLiteral("The amount of a check must be more than 0."));
    EXPECT_EQ(CheckAmountEntry::words(QStringLiteral("12000000")),
              QStringLiteral("Brindleway does not support checks 10 million or larger"));
    EXPECT_EQ(CheckAmountEntry::words(QString()), QString());
    EXPECT_EQ(CheckAmountEntry::words(QStringLiteral("  ")), QString());
}
