// AccessibleChoiceList: the list a pop-up opens, as a screen reader meets it: an item for each of the pop-up's items, open or not.
#pragma once

#include "widgets/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QPointer>

class QComboBox;

// Named by its pop-up's caption. Each item is told as selected when it is the
// one the pop-up shows, and is chosen by its "Press" action as a click chooses
// it (AccessibleChoice); so a screen reader can choose an item without opening
// the list. The list's parent is the pop-up.
class AccessibleChoiceList : public QAccessibleWidget
{
public:
    explicit AccessibleChoiceList(QComboBox *box);

    // The pop-up whose list `object` is, or null.
    static QComboBox *popUpOf(QObject *object);

    QString text(QAccessible::Text kind) const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QPointer<QComboBox> m_box;
    mutable AccessibleParts m_items; // by row
};
