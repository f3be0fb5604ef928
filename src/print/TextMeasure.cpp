#include "print/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

// Measuring happens at this multiple of the real size, so that the 1/64-pixel
// grid of the font engine is far below a hundredth of a point.
constexpr qreal referenceScale = 100.0;

// A paint device of 72 dots per inch: one pixel is one point.
const QImage &pointDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        constexpr int dotsPerMeterAt72Dpi = 2835;
        image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
        image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
        return image;
    }();
    return device;
}

QFont referenceFont(const QFont &font)
{
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * referenceScale);
    large.setHintingPreference(QFont::PreferNoHinting);
    return large;
}

QFontMetricsF referenceMetrics(const QFont &font)
{
    return QFontMetricsF(referenceFont(font), &pointDevice());
}

// One paragraph's lines, broken at word boundaries within the width.
QStringList wrapParagraph(const QFont &font, const QString &paragraph, qreal wrapWidth)
{
    QTextLayout layout(paragraph, referenceFont(font), &pointDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth * referenceScale);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        result.append(text);
    }
    layout.endLayout();
    if (result.isEmpty())
        result.append(QString());
    return result;
}

}  // namespace

namespace TextMeasure {

qreal width(const QFont &font, const QString &line)
{
    return referenceMetrics(font).horizontalAdvance(line) / referenceScale;
}

qreal ascent(const QFont &font)
{
    return referenceMetrics(font).ascent() / referenceScale;
}

qreal descent(const QFont &font)
{
    return referenceMetrics(font).descent() / referenceScale;
}

qreal lineHeight(const QFont &font)
{
    const QFontMetricsF metrics = referenceMetrics(font);
    return (metrics.ascent() + metrics.descent()) / referenceScale;
}

QStringList lines(const QFont &font, const QString &text, qreal wrapWidth)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (wrapWidth <= 0)
        return paragraphs;
    QStringList result;
    for (const QString &paragraph : paragraphs)
        result += wrapParagraph(font, paragraph, wrapWidth);
    return result;
}

QSizeF fittedSize(const QFont &font, const QString &text, qreal wrapWidth)
{
    const QStringList textLines = lines(font, text, wrapWidth);
    qreal widest = 0;
    for (const QString &line : textLines)
        widest = std::max(widest, width(font, line));
    return { wrapWidth > 0 ? wrapWidth : widest, lineHeight(font) * qreal(textLines.size()) };
}

}  // namespace TextMeasure
