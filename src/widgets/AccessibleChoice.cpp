#include "widgets/AccessibleChoice.h"

#include <QAbstractItemView>
#include <QComboBox>

AccessibleChoice::AccessibleChoice(QComboBox *popUp, int row)
    : m_popUp(popUp)
    , m_row(row)
{ }

bool AccessibleChoice::isValid() const
{
    return m_popUp && m_row < m_popUp->count();
}

QModelIndex AccessibleChoice::index() const
{
    return m_popUp->model()->index(m_row, m_popUp->modelColumn(), m_popUp->rootModelIndex());
}

QWindow *AccessibleChoice::window() const
{
    return m_popUp ? m_popUp->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleChoice::parent() const
{
    return m_popUp ? QAccessible::queryAccessibleInterface(m_popUp->view()) : nullptr;
}

QString AccessibleChoice::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return {};
    return m_popUp->itemText(m_row);
}

// Where it stands while the list is open; nowhere while it is closed.
QRect AccessibleChoice::rect() const
{
    if (!isValid() || !m_popUp->view()->isVisible())
        return {};
    const QAbstractItemView *view = m_popUp->view();
    const QRect shown = view->visualRect(index());
    return QRect(view->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State AccessibleChoice::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QAbstractItemView *view = m_popUp->view();
    state.selectable = true;
    state.focusable = true;
    state.selected = m_row == m_popUp->currentIndex();
    state.focused = view->isVisible() && view->currentIndex().row() == m_row;
    state.invisible = !view->isVisible();
    state.disabled = !(index().flags() & Qt::ItemIsEnabled);
    return state;
}

void *AccessibleChoice::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList AccessibleChoice::actionNames() const
{
    return {pressAction()};
}

void AccessibleChoice::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !isValid() || !(index().flags() & Qt::ItemIsEnabled))
        return;
    QComboBox &popUp = *m_popUp;
    if (popUp.view()->isVisible())
        popUp.hidePopup();
    popUp.setCurrentIndex(m_row);
    // The windows act on a choice the person made (activated), not on every
    // change of item: a choice made here is one, as a click or a key is.
    Q_EMIT popUp.activated(m_row);
    Q_EMIT popUp.textActivated(popUp.itemText(m_row));
}
