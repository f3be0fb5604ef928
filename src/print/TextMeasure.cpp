#include "print/TextMeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// Measuring happens at this multiple of the real size, so that the 1/64-pixel
// grid of the font engine is far below a hundredth of a point.
constexpr qreal referenceScale = 100.0;

// A font's measured texts are forgotten past this many, so that a long run of
// distinct texts (check numbers, names) does not hold memory without end.
constexpr qsizetype keptTexts = 100000;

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

// One paragraph's lines, broken at word boundaries within the width.
QStringList wrapParagraph(const QFont &reference, const QString &paragraph, qreal wrapWidth)
{
    QTextLayout layout(paragraph, reference, &pointDevice());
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

// The measures of one font, each text measured once: shaping at the reference
// size cannot reuse the font engine's glyphs, and the same captions, names and
// amounts come back on every page and again when the renderer aligns them.
class MeasuredFont
{
public:
    explicit MeasuredFont(const QFont &font)
        : m_reference(referenceFont(font))
        , m_metrics(m_reference, &pointDevice())
        , m_ascent(m_metrics.ascent() / referenceScale)
        , m_descent(m_metrics.descent() / referenceScale)
        , m_lineHeight((m_metrics.ascent() + m_metrics.descent()) / referenceScale)
    { }

    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }
    qreal lineHeight() const { return m_lineHeight; }

    qreal width(const QString &line)
    {
        forgetPast(m_widths);
        const auto known = m_widths.constFind(line);
        if (known != m_widths.constEnd())
            return *known;
        return *m_widths.insert(line, m_metrics.horizontalAdvance(line) / referenceScale);
    }

    QStringList wrapped(const QString &paragraph, qreal wrapWidth)
    {
        forgetPast(m_wraps);
        const std::pair<QString, qreal> key(paragraph, wrapWidth);
        const auto known = m_wraps.constFind(key);
        if (known != m_wraps.constEnd())
            return *known;
        return *m_wraps.insert(key, wrapParagraph(m_reference, paragraph, wrapWidth));
    }

private:
    template <typename Texts> static void forgetPast(Texts &texts)
    {
        if (texts.size() >= keptTexts)
            texts.clear();
    }

    const QFont m_reference;
    const QFontMetricsF m_metrics;
    const qreal m_ascent;
    const qreal m_descent;
    const qreal m_lineHeight;
    QHash<QString, qreal> m_widths;
    QHash<std::pair<QString, qreal>, QStringList> m_wraps;
};

struct FontHash {
    std::size_t operator()(const QFont &font) const { return qHash(font); }
};

// The measures of the font, made the first time a font equal to it (its family,
// size, traits, kerning and spacing) is measured.
MeasuredFont &measured(const QFont &font)
{
    static std::unordered_map<QFont, MeasuredFont, FontHash> fonts;
    return fonts.try_emplace(font, font).first->second;
}

} // namespace

namespace TextMeasure {

qreal width(const QFont &font, const QString &line)
{
    return measured(font).width(line);
}

qreal ascent(const QFont &font)
{
    return measured(font).ascent();
}

qreal descent(const QFont &font)
{
    return measured(font).descent();
}

qreal lineHeight(const QFont &font)
{
    return measured(font).lineHeight();
}

QStringList lines(const QFont &font, const QString &text, qreal wrapWidth)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (wrapWidth <= 0)
        return paragraphs;
    MeasuredFont &measures = measured(font);
    QStringList result;
    for (const QString &paragraph : paragraphs)
        result += measures.wrapped(paragraph, wrapWidth);
    return result;
}

QString elided(const QFont &font, const QString &line, qreal width)
{
    MeasuredFont &measures = measured(font);
    if (measures.width(line) <= width)
        return line;
    static const QString ellipsis = QStringLiteral("...");
    const auto cut = [&line](qsizetype length) {
        QString start = line.left(length);
        while (start.endsWith(QLatin1Char(' ')))
            start.chop(1);
        return start + ellipsis;
    };
    // The longest start that fits, by halving: a start's width grows with its length.
    qsizetype fits = 0;
    qsizetype tooLong = line.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (measures.width(cut(middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    const QString shortest = cut(fits);
    return measures.width(shortest) <= width ? shortest : QString();
}

QSizeF fittedSize(const QFont &font, const QString &text, qreal wrapWidth)
{
    MeasuredFont &measures = measured(font);
    // Most labels are one line: no list of lines for them.
    if (wrapWidth <= 0 && !text.contains(QLatin1Char('\n')))
        return {measures.width(text), measures.lineHeight()};
    const QStringList textLines = lines(font, text, wrapWidth);
    qreal widest = 0;
    for (const QString &line : textLines)
        widest = std::max(widest, measures.width(line));
    return {wrapWidth > 0 ? wrapWidth : widest, measures.lineHeight() * qreal(textLines.size())};
}

} // namespace TextMeasure
