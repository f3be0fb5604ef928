#include "widgets/AccessibleChoiceList.h"

#include "widgets/AccessibleChoice.h"
#include "widgets/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>

AccessibleChoiceList::AccessibleChoiceList(QComboBox *box)
    : QAccessibleWidget(box->view(), QAccessible::List)
    , m_box(box)
{ }

// Qt puts a pop-up's list in a frame of its own, a child of the pop-up.
QComboBox *AccessibleChoiceList::popUpOf(QObject *object)
{
    auto *view = qobject_cast<QAbstractItemView *>(object);
    QWidget *frame = view ? view->parentWidget() : nullptr;
    auto *box = frame ? qobject_cast<QComboBox *>(frame->parentWidget()) : nullptr;
    return box && box->view() == view ? box : nullptr;
}

QString AccessibleChoiceList::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && m_box && widget()->accessibleName().isEmpty())
        return AccessibleComboBox::captionOf(m_box);
    return QAccessibleWidget::text(kind);
}

QAccessibleInterface *AccessibleChoiceList::parent() const
{
    return m_box ? QAccessible::queryAccessibleInterface(m_box) : QAccessibleWidget::parent();
}

int AccessibleChoiceList::childCount() const
{
    return m_box ? m_box->count() : 0;
}

QAccessibleInterface *AccessibleChoiceList::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_items.part(index, [this, index] { return new AccessibleChoice(m_box, index); });
}

int AccessibleChoiceList::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const AccessibleChoice *>(child);
    return item && item->popUp() == m_box ? item->row() : -1;
}

QAccessibleInterface *AccessibleChoiceList::childAt(int x, int y) const
{
    const auto *view = static_cast<const QAbstractItemView *>(widget());
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

// While the list is open, the item the keyboard is on; else the item shown.
QAccessibleInterface *AccessibleChoiceList::focusChild() const
{
    if (!m_box)
        return nullptr;
    const auto *view = static_cast<const QAbstractItemView *>(widget());
    return child(view->isVisible() ? view->currentIndex().row() : m_box->currentIndex());
}
