#include "forms/FormPrint.h"

#include "print/PageLabel.h"
#include "print/PrintInfo.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *name;
    const char *amount;
    const char *dollars;
    const char *cents;
};

class SplitDollarsCents : public ::testing::TestWithParam<SplitCase>
{ };

TEST_P(SplitDollarsCents, SplitsTheTwoDecimalTextOfTheAmount)
{
    const FormPrint::DollarsCents parts = FormPrint::splitDollarsCents(QLatin1String(GetParam().amount));
    EXPECT_EQ(parts.dollars, QLatin1String(GetParam().dollars));
    EXPECT_EQ(parts.cents, QLatin1String(GetParam().cents));
}

INSTANTIATE_TEST_SUITE_P(Amounts, SplitDollarsCents,
                         ::testing::Values(SplitCase{"TwoDecimals", "1234.56", "1234", "56"},
                                           SplitCase{"OneDecimal", "12.5", "12", "50"},
                                           SplitCase{"Whole", "75", "75", "00"}, SplitCase{"Zero", "0.00", "", ""},
                                           SplitCase{"Empty", "", "", ""}, SplitCase{"RoundsToZero", "-0.004", "", ""},
                                           SplitCase{"Negative", "-12.30", "-12", "30"},
                                           SplitCase{"NegativeCents", "-0.03", "-0", "03"},
                                           SplitCase{"NoNumber", "abc", "", ""}),
                         RowName());

TEST(FormPrintTest, AnEinHasNineDigitsOrNone)
{
    EXPECT_EQ(FormPrint::einDigits("12-3456789"), "123456789");
    EXPECT_EQ(FormPrint::einDigits("123456789"), "123456789");
    EXPECT_EQ(FormPrint::einDigits("12-34567"), "");
    EXPECT_EQ(FormPrint::einDigits("12-34567890"), "");
    EXPECT_EQ(FormPrint::einDigits(""), "");
}

TEST(FormPrintTest, TheFormPageSitsEighteenPointsInFromTheSheetsTopLeft)
{
    const PrintInfo margins{QSizeF(612, 792), QRectF(12, 12, 588, 768)};
    PageScene sheet = FormPrint::formSheet(margins, "page");
    const QRectF page = FormPrint::formPage(sheet).frame;
    EXPECT_DOUBLE_EQ(page.x(), 6);                                    // 18 from the sheet's left edge
    EXPECT_DOUBLE_EQ(sheet.height() - (page.y() + page.height()), 6); // 18 from its top
    EXPECT_DOUBLE_EQ(page.width(), 576);
    EXPECT_DOUBLE_EQ(page.height(), 734);
}

} // namespace
