#include "checks/MicrLine.h"
#include "checks/CheckCharFormatter.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char *name;
    qint64 number;
    const char *block;
};

class MicrCheckNumberTest : public ::testing::TestWithParam<NumberCase>
{ };

} // namespace

TEST_P(MicrCheckNumberTest, IsZeroFilledToNinePlacesUpToTheLimit)
{
    EXPECT_EQ(micrCheckNumberText(GetParam().number), QLatin1String(GetParam().block));
}

INSTANTIATE_TEST_SUITE_P(Numbers, MicrCheckNumberTest,
                         ::testing::Values(NumberCase{"Zero", 0, "c000000000c"},
                                           NumberCase{"FourDigits", 1001, "c000001001c"},
                                           NumberCase{"BelowTheLimit", 99999998, "c099999998c"},
                                           NumberCase{"AtTheLimit", 99999999, "c99999999c"},
                                           NumberCase{"TenDigits", 1234567890, "c1234567890c"},
                                           NumberCase{"Negative", -5, "c-00000005c"}),
                         RowName());

TEST(MicrLineTest, TheRoutingFieldBeginsItsOwnPartAndACheckRouteWidensOnlyTheGapBeforeIt)
{
    const MicrLineText routed
        = micrLine(QStringLiteral("123456789"), QStringLiteral("987654321"), 1234, QStringLiteral("x"));
    EXPECT_EQ(routed.routing, QStringLiteral("a123456789a987654321"));
    EXPECT_EQ(routed.checkNumber, QStringLiteral("c000001234c"));
    EXPECT_EQ(routed.whole(), QStringLiteral("c000001234c  a123456789a987654321"));
    const MicrLineText plain = micrLine(QStringLiteral("123456789"), QStringLiteral("987654321"), 1234, QString());
    EXPECT_EQ(plain.routing, routed.routing);
    EXPECT_EQ(plain.whole(), QStringLiteral("c000001234c a123456789a987654321"));
    EXPECT_EQ(micrLine(QString(), QString(), 0, QStringLiteral(" ")).routing, QStringLiteral("aa"));
}

TEST(MicrLineTest, TheFormatterTakesOnlyMicrCharacters)
{
    for (const char *accepted : {"", "a123456789a", "12 34", "ABCDabcd"})
        EXPECT_TRUE(CheckCharFormatter::isPartialStringValid(QLatin1String(accepted))) << accepted;
    for (const char *refused : {"e12", "-5", "1.5", "12\t3"})
        EXPECT_FALSE(CheckCharFormatter::isPartialStringValid(QLatin1String(refused))) << refused;

    CheckCharFormatter formatter;
    QString typed = QStringLiteral("a12e");
    int position = 4;
    EXPECT_EQ(formatter.validate(typed, position), QValidator::Invalid);
    EXPECT_EQ(typed, QStringLiteral("a12e")); // refused, not rewritten
}
