// attachFormatter: makes a text field numeric with an OnlyDoubleFormatter.
#pragma once

class OnlyDoubleFormatter;
class QLineEdit;

// The field takes only edits that OnlyDoubleFormatter::isEditValid accepts, typed
// or pasted; a refused edit leaves the text as it was and marks the field
// (markInvalidField) until the next edit it takes. When editing
// ends (Return or leaving the field) its text becomes the formatter's committed
// form ("007" becomes "7"). One formatter may serve many fields; it must outlive
// them or be deleted before them (its window usually owns both).
void attachFormatter(QLineEdit *field, OnlyDoubleFormatter *formatter);
