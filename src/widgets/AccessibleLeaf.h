// AccessibleLeaf: what a screen reader is told of a part of a control that has no object and no parts of its own (a list's item, a table's cell).
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

// Its text cannot be set, and its actions have no keys of their own; a part
// says the rest (its name, place, role, state, actions and parent).
class AccessibleLeaf : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override { }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};
