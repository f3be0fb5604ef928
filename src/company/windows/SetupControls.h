// SetupControls: the text fields, check boxes and lists of the company setup windows, made under their outlet names.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "widgets/OutletControls.h"

namespace SetupControls {

// A button of `window` named `outlet` whose click runs `action`. Return in a
// field ends its editing; it never presses a button (a save must be asked for).
template <typename Window, typename Action>
QPushButton *button(Window *window, const char *outlet, const QString &caption, Action action)
{
    QPushButton *control = OutletControls::button(window, QLatin1String(outlet), caption, action);
    control->setAutoDefault(false);
    return control;
}

inline QLineEdit *field(QWidget *owner, const char *outlet)
{
    auto *control = new QLineEdit(owner);
    control->setObjectName(QLatin1String(outlet));
    return control;
}

inline QCheckBox *checkBox(QWidget *owner, const char *outlet, const QString &title = {})
{
    auto *control = new QCheckBox(title, owner);
    control->setObjectName(QLatin1String(outlet));
    return control;
}

inline QComboBox *list(QWidget *owner, const char *outlet)
{
    auto *control = new QComboBox(owner);
    control->setObjectName(QLatin1String(outlet));
    return control;
}

} // namespace SetupControls
