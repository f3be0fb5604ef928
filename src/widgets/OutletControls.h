// OutletControls: buttons and links made under their outlet names and wired to
// an action of their window, and the button row at the foot of a dialog.
#pragma once

#include "widgets/LinkLabel.h"

#include <QPushButton>

#include <initializer_list>

class QHBoxLayout;

namespace OutletControls {

// A push button of `window` named `outlet` (so tests and accessibility tools
// find it by that name) whose click runs `action`.
template <typename Window, typename Action>
QPushButton *button(Window *window, const QString &outlet, const QString &caption, Action action)
{
    auto *control = new QPushButton(caption, window);
    control->setObjectName(outlet);
    QObject::connect(control, &QPushButton::clicked, window, action);
    return control;
}

// A link label of `window` named `outlet` whose click runs `action`.
template <typename Window, typename Action>
LinkLabel *link(Window *window, const QString &outlet, const QString &text, Action action)
{
    auto *control = new LinkLabel(text, window);
    control->setObjectName(outlet);
    QObject::connect(control, &LinkLabel::clicked, window, action);
    return control;
}

// The leading buttons at the left, the trailing ones at the right.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> leading, std::initializer_list<QPushButton *> trailing);

} // namespace OutletControls
