// OutletControls: buttons and links made under their outlet names and wired to
// an action of their window, and the button row at the foot of a dialog. Every
// control made here has an accessible name, so screen readers can name it.
#pragma once

#include "widgets/LinkLabel.h"

#include <QPushButton>

#include <initializer_list>

class QHBoxLayout;

namespace OutletControls {

// The caption as a screen reader says it: without its mnemonic marks.
QString spokenCaption(const QString &caption);

// A push button of `window` named `outlet` (so tests find it by that name)
// whose click runs `action`; its accessible name is its caption.
template <typename Window, typename Action>
QPushButton *button(Window *window, const QString &outlet, const QString &caption, Action action)
{
    auto *control = new QPushButton(caption, window);
    control->setObjectName(outlet);
    control->setAccessibleName(spokenCaption(caption));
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

// A link label of `window` named `outlet` whose click runs `action`; its
// accessible name is its text.
template <typename Window, typename Action>
LinkLabel *link(Window *window, const QString &outlet, const QString &text, Action action)
{
    auto *control = new LinkLabel(text, window);
    control->setObjectName(outlet);
    control->setAccessibleName(spokenCaption(text));
    QObject::connect(control, &LinkLabel::clicked, window, action);
    return control;
}

// The leading buttons at the left, the trailing ones at the right.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> leading, std::initializer_list<QPushButton *> trailing);

} // namespace OutletControls
