// WindowAudit: what a person on a small screen, with a screen reader or with the keyboard alone, would meet in a shown window.
#pragma once

#include <QStringList>

class QWidget;

namespace WindowAudit {

// What a reader of a fault list calls the widget: its object name, or its class
// name when it has none.
QString labelOf(const QWidget *widget);

// What a screen reader calls the widget (its accessible name, trimmed).
QString spokenName(const QWidget *widget);

// The controls a person acts on: buttons and links, text fields, pickers,
// pop-ups, sliders and lists, and whatever else Tab stops at (the view of a
// page), shown in the window and not part of another
// control (a picker's own text field, a pop-up's list), in the order made.
QList<QWidget *> controlsOf(const QWidget &window);

// The window and its buttons not wholly on the screen's available area, each
// as one line. A button inside a scroll area is seen by scrolling: its scroll
// area must be on the screen instead.
QStringList placementFaults(const QWidget &window);

// The controls a screen reader cannot name by what the screen shows, each as
// one line: no name, a name without a word ("?", "---"), an outlet name, the
// group's title or the placeholder standing in for the field's own label, and
// two controls of one role under one name. The rows of lists are named too.
QStringList nameFaults(const QWidget &window);

// Presses Tab from the window's first control round to it again; each line
// names a control that Tab did not reach, or a step against the reading order:
// back to the left on the same row, or up other than to the top of a column
// further right; a button is read with its row, so Tab never goes up to one.
QStringList tabFaults(QWidget &window);

} // namespace WindowAudit
