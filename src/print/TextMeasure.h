// TextMeasure: the one fitted-size rule of printed text, the same on screen, in a PDF and on paper.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Text is measured with design metrics: the font is laid out at a hundred times
// its size on a 72-dpi device, with hinting off, and the result is scaled back,
// so no device's pixel grid rounds an advance. Sizes are in points.
namespace TextMeasure {

// The advance of one line of text.
qreal width(const QFont &font, const QString &line);

// Baseline to the top of the line box, and baseline to its bottom.
qreal ascent(const QFont &font);
qreal descent(const QFont &font);

// The height of one line: ascent + descent. Lines follow each other at this step.
qreal lineHeight(const QFont &font);

// The lines of a text: broken at its line feeds and, when wrapWidth > 0, at word
// boundaries so that no line is wider than wrapWidth (a word longer than that is
// broken where it must). An empty text is one empty line.
QStringList lines(const QFont &font, const QString &text, qreal wrapWidth = 0);

// The size of the text's lines: the widest line by the line count times the line
// height; with wrapWidth > 0 the width is wrapWidth.
QSizeF fittedSize(const QFont &font, const QString &text, qreal wrapWidth = 0);

// A line that fits the width as it is; a longer one cut to the longest start that
// fits with "..." after it (trailing blanks dropped): "..." alone, or nothing in
// a width narrower than the three dots.
QString elided(const QFont &font, const QString &line, qreal width);

} // namespace TextMeasure
