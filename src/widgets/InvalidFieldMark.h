// InvalidFieldMark: marks a field whose entry was refused, and takes the mark off again.
#pragma once

class QWidget;

// Paints the field's background in invalidFieldColor when `invalid`, in its
// own colours otherwise.
void markInvalidField(QWidget *field, bool invalid);
