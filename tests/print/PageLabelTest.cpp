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

} // namespace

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

// Twelve characters of Liberation Mono at 12 points: 12 x 7.20 points.
TEST(PageLabelTest, ALineLongerThanItsRoomIsCutToItAndEndsInThreeDots)
{
    const qreal advance = 12 * monoAdvance;
    const struct {
        const char *text;
        qreal room;
        const char *drawn;
    } cases[] = {
        {"Quarter 4 payback", 12 * advance, "Quarter 4..."}, // the blank before the cut is dropped
        {"Quarter 4 payback", 17 * advance, "Quarter 4 payback"},
        {"Quarter 4 payback", 3 * advance, "..."},
        {"Quarter 4 payback", 2 * advance, ""},
        {"", 2 * advance, ""},
    };
    for (const auto &c : cases) {
        PageLabel label(QString::fromLatin1(c.text), courier12());
        label.room = c.room;
        label.sizeToFit();
        ASSERT_EQ(label.lines(), QStringList{QString::fromLatin1(c.drawn)}) << c.text << " in " << c.room;
        EXPECT_LE(label.width(), c.room + 1e-9) << c.text;
        EXPECT_NEAR(label.width(), TextMeasure::width(label.font, label.lines().front()), 0.001) << c.text;
    }
}

TEST(PageLabelTest, ALineAlignedRightInItsRoomTakesTheRoomAndEndsAtItsRightEdge)
{
    PageLabel label;
    label.font = courier12();
    label.alignment = Qt::AlignRight | Qt::AlignTop;
    label.setOrigin(40, 50);
    fitLine(label, QStringLiteral("$1.00"), 96, 253);

    EXPECT_EQ(label.frame, QRectF(253, 0, 96, TextMeasure::lineHeight(label.font)));
    const std::vector<PageLabel::PlacedLine> placed = label.placedLines();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].topLeft.x() + placed[0].width, 96, 0.001);
    EXPECT_EQ(label.background, PageLabel::Background::White);

    fitLine(label, QStringLiteral("$123,456,789,012.00"), 96, 253);
    EXPECT_TRUE(label.lines().front().endsWith(QStringLiteral("...")));
    EXPECT_LE(label.placedLines()[0].width, 96.0);
    EXPECT_GE(label.placedLines()[0].topLeft.x(), 0.0);
}
