// Form941Controls: what the return's windows share: named fields and buttons, the amount formatter, and their messages.
#pragma once

#include "forms/941/Form941Notice.h"
#include "widgets/OutletControls.h"

#include <QString>

class OnlyDoubleFormatter;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QWidget;
class SQLiteError;

namespace Form941Controls {

// A text field of `parent` named `outlet`; one the user cannot change is read only.
QLineEdit *field(QWidget *parent, const QString &outlet, bool editable);

// A button named `outlet` whose click runs `action`; Return in a field ends its
// editing and presses no button.
template <typename Window, typename Action>
QPushButton *button(Window *window, const QString &outlet, const QString &caption, Action action)
{
    QPushButton *control = OutletControls::button(window, outlet, caption, action);
    control->setAutoDefault(false);
    return control;
}

// A field of free text, such as a name.
QLineEdit *textField(QWidget *parent, const QString &outlet);

// One of a window's buttons: its outlet, caption and action.
template <typename Window> struct ButtonSpec {
    const char *outlet;
    QString caption;
    void (Window::*action)();
};

// The row of a small window's two closing buttons, the one that stores nothing first.
template <typename Window>
QHBoxLayout *closingButtons(Window *window, const ButtonSpec<Window> &close, const ButtonSpec<Window> &store)
{
    QPushButton *closing = button(window, QLatin1String(close.outlet), close.caption, close.action);
    QPushButton *storing = button(window, QLatin1String(store.outlet), store.caption, store.action);
    return OutletControls::buttonRow({}, {closing, storing});
}

// The formatter of amount fields: at most 4 decimals, at least 1 whole digit.
OnlyDoubleFormatter *amountFormatter(QObject *owner);

void showNotice(const Form941Notice &notice);

// A statement failed; `what` says what was being done ("The quarter").
void showFailure(const QString &what, const SQLiteError &error);

} // namespace Form941Controls
