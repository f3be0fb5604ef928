#include "print/PrintFonts.h"

#include "support/CoreTestEnvironment.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

struct TwinCase
{
    const char *family;
    const char *twin;
};

class PrintFontsTwinTest : public ::testing::TestWithParam<TwinCase>
{
};

}  // namespace

TEST_P(PrintFontsTwinTest, TheFormsFamiliesDrawInTheirLiberationTwins)
{
    const QString family = QLatin1String(GetParam().family);
    CapturedConsole console;
    const QFont font = PrintFonts::font(family, 9, FontTrait::Bold);

    EXPECT_TRUE(PrintFonts::hasFamily(family));
    EXPECT_EQ(font.family(), family);
    EXPECT_EQ(QFontInfo(font).family(), QLatin1String(GetParam().twin));
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSizeF(), 9);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
    EXPECT_TRUE(console.lines.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Families, PrintFontsTwinTest,
    ::testing::Values(TwinCase { "Arial", "Liberation Sans" }, TwinCase { "Times New Roman", "Liberation Serif" },
        TwinCase { "Courier New", "Liberation Mono" }),
    [](const ::testing::TestParamInfo<TwinCase> &testCase) {
        return QString::fromLatin1(testCase.param.family).remove(QLatin1Char(' ')).toStdString();
    });

TEST(PrintFontsTest, AMissingFamilyPrintsOneConsoleLineAndDrawsInTheVisibleFallback)
{
    CapturedConsole console;
    const QFont first = PrintFonts::font(QStringLiteral("Nonesuch Grotesk"), 10);
    const QFont second = PrintFonts::font(QStringLiteral("Nonesuch Grotesk"), 14, FontTrait::Italic);

    EXPECT_FALSE(PrintFonts::hasFamily(QStringLiteral("Nonesuch Grotesk")));
    EXPECT_EQ(
        console.lines, QStringList { QStringLiteral("Font not found: Nonesuch Grotesk; printing in Liberation Mono") });
    EXPECT_EQ(first.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(second.pointSizeF(), 14);
    EXPECT_TRUE(second.italic());
}

TEST(PrintFontsTest, ASizeThatIsNotAPositiveNumberGivesTwelvePoints)
{
    EXPECT_EQ(PrintFonts::font(QStringLiteral("Arial"), 0).pointSizeF(), 12);
    EXPECT_EQ(PrintFonts::font(QStringLiteral("Arial"), -3).pointSizeF(), 12);
    EXPECT_EQ(PrintFonts::font(QStringLiteral("Arial"), std::numeric_limits<double>::quiet_NaN()).pointSizeF(), 12);
}
