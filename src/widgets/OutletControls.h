// OutletControls: buttons and links made under their outlet names and wired to
// an action of their window, and the button row at the foot of a dialog. A
// screen reader names each control made here by the words it shows, and goes on
// doing so when they change ("Edit Bob Smith Record").
#pragma once

#include "widgets/LinkLabel.h"

#include <QPushButton>

#include <initializer_list>

class QHBoxLayout;
class QLayout;

namespace OutletControls {

// The caption as a screen reader says it: without its mnemonic marks.
QString spokenCaption(const QString &caption);

// A push button of `window` named `outlet` (so tests find it by that name)
// whose click runs `action`.
template <typename Window, typename Action>
QPushButton *button(Window *window, const QString &outlet, const QString &caption, Action action)
{
    auto *control = new QPushButton(caption, window);
    control->setObjectName(outlet);
    QObject::connect(control, &QPushButton::clicked, window, action);
    return control;
}

// A button whose face does not say what it does ("?", an icon): its accessible
// name says it instead ("Earnings help").
template <typename Window, typename Action>
QPushButton *symbolButton(Window *window, const QString &outlet, const QString &symbol, const QString &accessibleName,
                          Action action)
{
    QPushButton *control = button(window, outlet, symbol, action);
    control->setAccessibleName(accessibleName);
    return control;
}

// A link of `window` named `outlet` whose press runs `action`.
template <typename Window, typename Action>
LinkLabel *link(Window *window, const QString &outlet, const QString &text, Action action)
{
    auto *control = new LinkLabel(text, window);
    control->setObjectName(outlet);
    QObject::connect(control, &LinkLabel::clicked, window, action);
    return control;
}

// A button that repeats on every row of a list ("Change"): a screen reader says
// the row it belongs to as well ("Change Health Insurance"). Called again when
// the row's caption changes.
void nameForRow(QAbstractButton &button, const QString &rowCaption);

// Tab takes the controls that `layout` holds (in its rows, columns and the
// layouts, boxes and scroll areas in them) in the layout's order, a grid's row
// by row, for a window whose controls were not made in the order a person
// reads them.
void tabInLayoutOrder(const QLayout &layout);

// The leading buttons at the left, the trailing ones at the right; Tab takes them from left to right.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> leading, std::initializer_list<QPushButton *> trailing);

// A wizard's Back, Next and Save on one of its pages: Back is off on the first
// page, Next off and Save on on the last. A button that goes off while it holds
// the keyboard hands it to the one that takes its place (Save for Next, Next
// for Back), so the keyboard is never left on nothing.
void showWizardStep(QPushButton &back, QPushButton &forward, QPushButton &save, bool first, bool last);

} // namespace OutletControls
