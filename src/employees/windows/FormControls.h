// FormControls: how the employee windows make their controls: under their outlet names, in captioned
// rows, and with buttons that Return does not press.
#pragma once

#include "widgets/OutletControls.h"

#include <QLabel>
#include <QLatin1String>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QGridLayout;

// A new control named `outlet`, so tests and accessibility tools find it by that name.
template <typename Control, typename... Arguments> Control *named(const char *outlet, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QLatin1String(outlet));
    return control;
}

// A small "?" button named `outlet` whose click shows a help text; screen
// readers call it by `accessibleName` ("Yearly salary help").
template <typename Window, typename Action>
QPushButton *helpButton(Window *window, const char *outlet, const QString &accessibleName, Action action)
{
    QPushButton *button
        = OutletControls::symbolButton(window, QLatin1String(outlet), QStringLiteral("?"), accessibleName, action);
    button->setFixedWidth(button->sizeHint().height() + 8);
    return button;
}

// A plain caption of `parent`.
QLabel *caption(const QString &text, QWidget *parent);

// Puts each caption and its control side by side in columns 0 and 1, one row
// each from `firstRow` (so the caption names the control for screen readers);
// returns the row after the last.
int addRows(QGridLayout *grid, int firstRow, std::initializer_list<std::pair<QWidget *, QWidget *>> rows);

// Return in a field ends its editing; it must not press a help or save button of the window.
void keepReturnInFields(const QWidget &window);
