#include "print/PrintFonts.h"
#include "print/TextMeasure.h"

#include "support/CoreTestEnvironment.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct TwinCase {
    const char *family;
    const char *twin;
};

class PrintFontsTwinTest : public ::testing::TestWithParam<TwinCase>
{ };

} // namespace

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
                         ::testing::Values(TwinCase{"Arial", "Liberation Sans"},
                                           TwinCase{"Times New Roman", "Liberation Serif"},
                                           TwinCase{"Courier New", "Liberation Mono"}),
                         [](const ::testing::TestParamInfo<TwinCase> &testCase) {
                             return QString::fromLatin1(testCase.param.family).remove(QLatin1Char(' ')).toStdString();
                         });

TEST(PrintFontsTest, AMissingFamilyPrintsOneConsoleLineAndDrawsInTheVisibleFallback)
{
    CapturedConsole console;
    const QFont first = PrintFonts::font(QStringLiteral("Nonesuch Grotesk"), 10);
    const QFont second = PrintFonts::font(QStringLiteral("Nonesuch Grotesk"), 14, FontTrait::Italic);

    EXPECT_FALSE(PrintFonts::hasFamily(QStringLiteral("Nonesuch Grotesk")));
    EXPECT_EQ(console.lines,
              QStringList{QStringLiteral("Font not found: Nonesuch Grotesk; printing in Liberation Mono")});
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

namespace {

// One character of the font drawn at 1000 pixels on its baseline at row 1500.
QImage drawnCharacter(const QString &family, QChar character)
{
    QImage image(1200, 1800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = PrintFonts::font(family, 12);
    font.setPixelSize(1000);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(100, 1500), QString(character));
    return image;
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

TEST(PrintFontsTest, TheMicrFontIsBuiltAndAnswersToBothNames)
{
    CapturedConsole console;
    for (const char *name : {PrintFonts::micrFamily, PrintFonts::micrFamilyUpper}) {
        EXPECT_TRUE(PrintFonts::hasFamily(QLatin1String(name))) << name;
        EXPECT_EQ(QFontInfo(PrintFonts::font(QLatin1String(name), 12)).family(), QStringLiteral("MICRCheck")) << name;
    }
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST(PrintFontsTest, EveryMicrCharacterAdvancesAnEighthInchAtTwelvePoints)
{
    const QFont micr = PrintFonts::font(QStringLiteral("MICRCHECK"), 12);
    for (const QChar character : QStringLiteral("0123456789abcdABCD "))
        EXPECT_DOUBLE_EQ(TextMeasure::width(micr, QString(character)), 9.0) << character.toLatin1();
    EXPECT_DOUBLE_EQ(TextMeasure::width(micr, QStringLiteral("c000001001c")), 99.0);
    // The baseline lies 16.74 points below the top of the line (3.08 inches below
    // the top of the check is 3/16 inch above its bottom edge).
    EXPECT_NEAR(TextMeasure::ascent(micr), 16.74, 0.005);
}

TEST(PrintFontsTest, MicrDigitsStandOnTheBaselineAtTheirE13BHeight)
{
    // 0.117 inch at 12 points is 0.702 em: 702 pixels at 1000.
    const QRect zero = inkBounds(drawnCharacter(QStringLiteral("MICRCheck"), QLatin1Char('0')));
    EXPECT_NEAR(zero.bottom() + 1, 1500, 1);
    EXPECT_NEAR(zero.height(), 702, 2);
}

TEST(PrintFontsTest, TheFourMicrSymbolsAreFourShapesInEitherCase)
{
    std::vector<QImage> symbols;
    for (const QChar character : QStringLiteral("abcd")) {
        symbols.push_back(drawnCharacter(QStringLiteral("MICRCheck"), character));
        EXPECT_FALSE(inkBounds(symbols.back()).isEmpty()) << character.toLatin1();
        EXPECT_EQ(drawnCharacter(QStringLiteral("MICRCheck"), character.toUpper()), symbols.back())
            << character.toLatin1();
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        for (std::size_t j = i + 1; j < symbols.size(); ++j)
            EXPECT_NE(symbols[i], symbols[j]) << i << " " << j;
    }
}
