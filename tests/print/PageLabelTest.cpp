#include "print/PageLabel.h"
#include "print/PrintFonts.h"
#include "print/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QFont courier12()
{
    return PrintFonts::font(QStringLiteral("Courier New"), 12);
}

// Liberation Mono's advance: 1229 of 2048 units to the em.
constexpr double monoAdvance = 1229.0 / 2048.0;

}  // namespace

TEST(PageLabelTest, TextIsMeasuredByDesignMetricsNotByAPixelGrid)
{
    EXPECT_NEAR(TextMeasure::width(courier12(), QStringLiteral("0123456789")), 10 * 12 * monoAdvance, 0.001);
    EXPECT_NEAR(TextMeasure::width(PrintFonts::font(QStringLiteral("Courier New"), 7), QStringLiteral("0123456789")),
        10 * 7 * monoAdvance, 0.001);
    // What a 72-dpi font engine gives with hinting differs: the rule does not ask it.
    QFont hinted(QStringLiteral("Courier New"));
    hinted.setPointSizeF(7);
    QImage screen(1, 1, QImage::Format_ARGB32);
    screen.setDotsPerMeterX(2835);
    screen.setDotsPerMeterY(2835);
    EXPECT_GT(
        std::abs(QFontMetricsF(hinted, &screen).horizontalAdvance(QStringLiteral("0123456789")) - 70 * monoAdvance),
        0.01);
}

TEST(PageLabelTest, ALabelSizedToFitIsItsTextsWidthAndOneLineHighKeepingItsOrigin)
{
    PageLabel label(QStringLiteral("No."), courier12());
    label.setOrigin(72, 202);
    label.sizeToFit();

    EXPECT_NEAR(label.width(), 3 * 12 * monoAdvance, 0.001);
    EXPECT_DOUBLE_EQ(label.height(), TextMeasure::ascent(label.font) + TextMeasure::descent(label.font));
    EXPECT_EQ(label.left(), 72);
    EXPECT_EQ(label.bottom(), 202);

    label.text = QStringLiteral("Gross\nNet");
    label.boxed = true;
    label.sizeToFit();
    EXPECT_NEAR(label.width(), 5 * 12 * monoAdvance + 2 * PageLabel::boxInset, 0.001);
    EXPECT_DOUBLE_EQ(label.height(), 2 * TextMeasure::lineHeight(label.font) + 2 * PageLabel::boxInset);
}

TEST(PageLabelTest, FitTextWrapsToTheWidthAndTakesTheHeightOfTheLinesAtXZero)
{
    PageLabel label;
    label.font = PrintFonts::font(QStringLiteral("Arial"), 10);
    label.setOrigin(40, 50);
    const QString text = QStringLiteral("Federal income tax withheld from wages, tips and other compensation");

    fitText(label, text, 90, 99);

    const QStringList lines = label.lines();
    ASSERT_GT(lines.size(), 2);
    for (const QString &line : lines)
        EXPECT_LE(TextMeasure::width(label.font, line), 90.0) << line.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
    EXPECT_EQ(label.frame, QRectF(99, 0, 90, lines.size() * TextMeasure::lineHeight(label.font)));
    EXPECT_EQ(label.background, PageLabel::Background::White);

    fitText(label, QStringLiteral("Net"), 74, 187);
    EXPECT_EQ(label.frame, QRectF(187, 0, 74, TextMeasure::lineHeight(label.font)));
}
