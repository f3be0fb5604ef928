// fitText: fills a report label and fits its height to its text at a given width.
#pragma once

#include <QString>

class QLabel;

// Sets the text, word-wrapped, in a borderless label of the given width whose
// height is that of the wrapped lines in the label's font; black on white, at
// (x, 0). Callers read the label's height to place their next row.
void fitText(QLabel *label, const QString &text, qreal width, qreal x);
