#include "print/PageLabel.h"

#include "print/TextMeasure.h"

#include <QStringList>

#include <algorithm>

namespace {

// How far text is moved into the room it leaves: all of it when aligned at the
// far edge, half of it when centred, none at the near edge.
qreal alignedOffset(Qt::Alignment alignment, Qt::AlignmentFlag farEdge, Qt::AlignmentFlag centre, qreal space)
{
    if (alignment.testFlag(farEdge))
        return space;
    return alignment.testFlag(centre) ? space / 2 : 0;
}

QString alignmentName(Qt::Alignment alignment)
{
    const QString horizontal = alignment.testFlag(Qt::AlignRight) ? QStringLiteral("right")
        : alignment.testFlag(Qt::AlignHCenter)                    ? QStringLiteral("center")
                                                                  : QStringLiteral("left");
    const QString vertical = alignment.testFlag(Qt::AlignBottom) ? QStringLiteral("bottom")
        : alignment.testFlag(Qt::AlignVCenter)                   ? QStringLiteral("middle")
                                                                 : QStringLiteral("top");
    return horizontal + QLatin1Char('-') + vertical;
}

// A report label's text, width and place as fitText and fitLine give them.
void fitReportLabel(PageLabel &label, const QString &text, qreal wrapWidth, qreal room, qreal x)
{
    label.text = text;
    label.wrapWidth = wrapWidth;
    label.room = room;
    label.boxed = false;
    label.background = PageLabel::Background::White;
    label.textColor = Qt::black;
    label.sizeToFit();
    label.setOrigin(x, 0);
}

} // namespace

PageLabel::PageLabel(const QString &labelText, const QFont &labelFont)
    : PageItem(Kind::Label)
    , text(labelText)
    , font(labelFont)
{ }

QSizeF PageLabel::fittedSize() const
{
    QSizeF textSize = TextMeasure::fittedSize(font, text, wrapWidth);
    if (wrapWidth <= 0 && room > 0) {
        qreal widest = 0;
        for (const QString &line : lines())
            widest = std::max(widest, TextMeasure::width(font, line));
        const bool leftAligned = !alignment.testAnyFlags(Qt::AlignRight | Qt::AlignHCenter);
        textSize.setWidth(leftAligned ? widest : room);
    }
    const qreal insets = boxed ? 2 * boxInset : 0;
    return {textSize.width() + insets, textSize.height() + insets};
}

void PageLabel::sizeToFit()
{
    frame.setSize(fittedSize());
}

QStringList PageLabel::lines() const
{
    QStringList textLines = TextMeasure::lines(font, text, wrapWidth);
    if (wrapWidth <= 0 && room > 0) {
        for (QString &line : textLines)
            line = TextMeasure::elided(font, line, room);
    }
    return textLines;
}

std::vector<PageLabel::PlacedLine> PageLabel::placedLines() const
{
    const qreal inset = boxed ? boxInset : 0;
    const QSizeF inside(width() - 2 * inset, height() - 2 * inset);
    const QStringList textLines = lines();
    const qreal lineHeight = TextMeasure::lineHeight(font);
    qreal top = inset
        + alignedOffset(alignment, Qt::AlignBottom, Qt::AlignVCenter, inside.height() - lineHeight * textLines.size());
    std::vector<PlacedLine> placed;
    placed.reserve(std::size_t(textLines.size()));
    for (const QString &line : textLines) {
        const qreal lineWidth = TextMeasure::width(font, line);
        const qreal left
            = inset + alignedOffset(alignment, Qt::AlignRight, Qt::AlignHCenter, inside.width() - lineWidth);
        placed.push_back({line, QPointF(left, top), lineWidth});
        top += lineHeight;
    }
    return placed;
}

QRectF PageLabel::drawnBounds() const
{
    const qreal lineHeight = TextMeasure::lineHeight(font);
    QRectF bounds = frame;
    for (const PlacedLine &line : placedLines())
        bounds |= QRectF(left() + line.topLeft.x(), top() - line.topLeft.y() - lineHeight, line.width, lineHeight);
    return bounds;
}

QString PageLabel::details() const
{
    QString result = QStringLiteral("font ") + dumpFont(font) + QStringLiteral(" align ") + alignmentName(alignment);
    if (wrapWidth > 0)
        result += QStringLiteral(" wrap ") + dumpNumber(wrapWidth);
    if (room > 0)
        result += QStringLiteral(" room ") + dumpNumber(room);
    if (boxed)
        result += QStringLiteral(" boxed");
    if (background == Background::White)
        result += QStringLiteral(" white");
    if (textColor != QColor(Qt::black))
        result += QStringLiteral(" color ") + textColor.name();
    return result + QStringLiteral(" text ") + dumpText(text);
}

void fitText(PageLabel &label, const QString &text, qreal width, qreal x)
{
    fitReportLabel(label, text, width, 0, x);
}

void fitLine(PageLabel &label, const QString &text, qreal width, qreal x)
{
    fitReportLabel(label, text, 0, width, x);
}

QString dumpFont(const QFont &font)
{
    QString result = dumpText(font.family()) + QLatin1Char(' ') + QString::number(font.pointSizeF(), 'g', 6);
    if (font.bold())
        result += QStringLiteral(" bold");
    if (font.italic())
        result += QStringLiteral(" italic");
    return result;
}
