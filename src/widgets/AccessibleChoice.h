// AccessibleChoice: one item of a pop-up's list, as a screen reader meets it: named by its text, chosen by its action as a click chooses it.
#pragma once

#include "widgets/AccessibleLeaf.h"

#include <QPointer>

class QComboBox;

// Told as selected when it is the item the pop-up shows. "Press" makes it the
// pop-up's item, as a click on it in the open list does: the pop-up shows it,
// says so (activated, textActivated) and closes its list.
class AccessibleChoice : public AccessibleLeaf
{
public:
    AccessibleChoice(QComboBox *popUp, int row);

    QComboBox *popUp() const { return m_popUp; }
    int row() const { return m_row; }

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QModelIndex index() const;

    QPointer<QComboBox> m_popUp;
    int m_row;
};
