// EntryWindow: what the paycheck and the manual year-to-date windows share: a
// button that Return does not press, and the messages on which they close.
#pragma once

#include "widgets/OutletControls.h"

class QWidget;
class SQLiteError;

namespace EntryWindow {

// A button of `window` named `outlet` whose click runs `action`. Return in a
// field ends its editing; it must not press a button.
template <typename Window, typename Action>
QPushButton *button(Window *window, const QString &outlet, const QString &caption, Action action)
{
    QPushButton *control = OutletControls::button(window, outlet, caption, action);
    control->setAutoDefault(false);
    return control;
}

// A "?" button of `window` that opens a help note; the note's subject is in its
// accessible name ("Earnings help"), since the face does not say it.
template <typename Window, typename Action>
QPushButton *helpButton(Window *window, const QString &outlet, const QString &accessibleName, Action action)
{
    QPushButton *control = OutletControls::symbolButton(window, outlet, QStringLiteral("?"), accessibleName, action);
    control->setAutoDefault(false);
    return control;
}

// The company file cannot be written now (another program may hold it, it or
// its folder may be read-only, it may be no company file); `what` names what
// cannot be prepared ("The paychecks").
void closeForUnusableCompanyFile(QWidget *window, const SQLiteError &error, const QString &what);

// A read of the company file or the tax tables failed, so nothing can be
// calculated from it; the window stays open.
void reportUnreadCompanyFile(const SQLiteError &error);

// The company has no active employee.
void closeForNoActiveEmployee(QWidget *window);

} // namespace EntryWindow
