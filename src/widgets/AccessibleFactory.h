// AccessibleFactory: the factory that makes the program's own accessibility interface for a class of its widgets.
#pragma once

#include <QAccessible>

// Makes an `Interface` for each `Widget` (and each widget of a class derived
// from it), asked before Qt's own interface; Qt asks by each class name from
// the object's own up, and the first answer is taken.
template <typename Widget, typename Interface>
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<Widget *>(object);
    if (!widget || className != QLatin1String(Widget::staticMetaObject.className()))
        return nullptr;
    return new Interface(widget);
}
