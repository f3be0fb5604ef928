// InvalidFieldMark: marks a field whose entry was refused, and takes the mark off again.
#pragma once

class QWidget;

// Paints the field's background in invalidFieldColor when `invalid`, in its
// own colours otherwise. A marked field loses its mark at the user's next edit
// of it (a keystroke, a choice from its list), so the red stays only on what
// is still as it was refused.
void markInvalidField(QWidget *field, bool invalid);

// True while the field bears the mark.
bool isMarkedInvalid(const QWidget *field);

// Takes the mark off every marked field of the window.
void clearInvalidMarks(QWidget &window);
