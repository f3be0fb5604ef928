// ReadOnlyField: a text field that shows a figure the user cannot type into, drawn so.
#pragma once

class QLineEdit;

// Makes the field read-only and draws it without a frame on the window's own
// background, so the eye goes to the fields that take typing. Tab passes it
// by; a click still selects its text for copying.
void makeReadOnlyField(QLineEdit *field);
