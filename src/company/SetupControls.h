// SetupControls: the text fields, check boxes and lists of the company setup windows, made under their outlet names.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace SetupControls {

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
