// PageLabel: a text item of a page: one line, several lines, word-wrapped or boxed.
#pragma once

#include "print/PageItem.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class PageLabel : public PageItem
{
public:
    enum class Background { Clear, White };

    // The inset of a boxed label's text from its border, on every side.
    static constexpr qreal boxInset = 2.0;

    PageLabel()
        : PageItem(Kind::Label)
    { }
    PageLabel(const QString &text, const QFont &font);

    QString text;
    QFont font;                                             // from PrintFonts::font
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop; // of the text in the frame
    Background background = Background::Clear;
    QColor textColor = Qt::black;
    bool boxed = false;  // a black 1-point border on the frame, the text inset by boxInset
    qreal wrapWidth = 0; // > 0: word-wrapped to this width of text
    // > 0 on a label that does not wrap: the width its text may take. A line
    // longer than that is cut and ends in "..." (TextMeasure::elided), so that no
    // text runs over its neighbour or off the paper.
    qreal room = 0;

    // The size the text needs: its lines by TextMeasure (the wrap width when
    // wrapped), plus the insets of a boxed label. A label with a room is at most
    // that wide; aligned right or centred it is as wide as its room, so that its
    // text stands at the room's right edge or in its middle.
    QSizeF fittedSize() const;

    // The frame takes the fitted size; its origin (bottom-left) stays.
    void sizeToFit();

    // The lines as drawn: wrapped when wrapWidth > 0, else cut to the room.
    QStringList lines() const;

    // A line as the renderer places it: the top-left corner of its line box in
    // points from the frame's top-left corner (y down), and its width. Lines
    // follow each other at the font's line height, aligned in the frame (less
    // a boxed label's inset) as a block and each on its own across.
    struct PlacedLine {
        QString text;
        QPointF topLeft;
        qreal width = 0;
    };
    std::vector<PlacedLine> placedLines() const;

    // The frame and the text's line boxes, which may reach out of it.
    QRectF drawnBounds() const override;

    std::unique_ptr<PageItem> clone() const override { return std::make_unique<PageLabel>(*this); }

protected:
    QString kindName() const override { return QStringLiteral("label"); }
    QString details() const override;
};

// A report label: sets the text, word-wrapped at `width`, and fits the label's
// height to the wrapped lines; the label then sits at (x, 0), so callers read
// its height to place their next row.
void fitText(PageLabel &label, const QString &text, qreal width, qreal x);

// A report label of one line: the text in a room `width` wide at (x, 0), cut
// to it when longer, aligned in it as the label says.
void fitLine(PageLabel &label, const QString &text, qreal width, qreal x);

// The dump's form of a font: "Arial" 12 bold italic.
QString dumpFont(const QFont &font);
