#include "widgets/AccessibleListCell.h"

#include "widgets/AccessibleListTable.h"
#include "widgets/TickDelegate.h"

#include <QHeaderView>
#include <QTableView>

AccessibleListCell::AccessibleListCell(QTableView *view, int row, int column)
    : m_view(view)
    , m_row(row)
    , m_column(column)
{ }

bool AccessibleListCell::isValid() const
{
    return m_view && m_view->model() && m_row < m_view->model()->rowCount()
        && m_column < m_view->model()->columnCount();
}

QModelIndex AccessibleListCell::index() const
{
    return m_view->model()->index(m_row, m_column, m_view->rootIndex());
}

bool AccessibleListCell::isTick() const
{
    return !isHeading() && (index().flags() & Qt::ItemIsUserCheckable);
}

QWindow *AccessibleListCell::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleListCell::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
}

QString AccessibleListCell::text(QAccessible::Text kind) const
{
    if (!isValid() || (m_row < 0 && m_column < 0))
        return {};
    const QAbstractItemModel &model = *m_view->model();
    const auto said = [&](int role) {
        if (m_row < 0)
            return model.headerData(m_column, Qt::Horizontal, role).toString();
        if (m_column < 0)
            return model.headerData(m_row, Qt::Vertical, role).toString();
        return index().data(role).toString();
    };
    switch (kind) {
    case QAccessible::Name: {
        const QString named = said(Qt::AccessibleTextRole);
        return named.isEmpty() ? said(Qt::DisplayRole) : named;
    }
    case QAccessible::Description:
        return said(Qt::AccessibleDescriptionRole);
    default:
        return {};
    }
}

QRect AccessibleListCell::rect() const
{
    if (!isValid() || m_column < 0)
        return {}; // a long list shows no row headings
    if (m_row < 0) {
        const QHeaderView *headings = m_view->horizontalHeader();
        if (!headings->isVisible())
            return {};
        const QRect section(headings->sectionViewportPosition(m_column), 0, headings->sectionSize(m_column),
                            headings->height());
        return QRect(headings->viewport()->mapToGlobal(section.topLeft()), section.size());
    }
    const QRect shown = m_view->visualRect(index());
    return QRect(m_view->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role AccessibleListCell::role() const
{
    if (m_row < 0 && m_column < 0)
        return QAccessible::Pane;
    if (m_row < 0)
        return QAccessible::ColumnHeader;
    if (m_column < 0)
        return QAccessible::RowHeader;
    return isValid() && isTick() ? QAccessible::CheckBox : QAccessible::Cell;
}

QAccessible::State AccessibleListCell::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (isHeading()) {
        // A long list shows no row headings: only the column headings can be seen.
        state.invisible = m_column < 0 || !m_view->horizontalHeader()->isVisible();
        return state;
    }
    const QModelIndex cell = index();
    const Qt::ItemFlags flags = cell.flags();
    state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(cell));
    state.selected = m_view->selectionModel()->isSelected(cell);
    state.focused = m_view->currentIndex() == cell;
    state.selectable = flags & Qt::ItemIsSelectable;
    state.focusable = flags & Qt::ItemIsSelectable;
    state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
    state.disabled = !(flags & Qt::ItemIsEnabled);
    if (isTick()) {
        state.checkable = true;
        state.checked = TickDelegate::isTicked(cell);
    }
    return state;
}

void *AccessibleListCell::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TableCellInterface:
        return isHeading() ? nullptr : static_cast<QAccessibleTableCellInterface *>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface *>(this);
    default:
        return nullptr;
    }
}

bool AccessibleListCell::isSelected() const
{
    return isValid() && !isHeading() && m_view->selectionModel()->isSelected(index());
}

QList<QAccessibleInterface *> AccessibleListCell::columnHeaderCells() const
{
    auto *list = dynamic_cast<AccessibleListTable *>(parent());
    if (!list || isHeading())
        return {};
    return {list->child(list->childIndex(-1, m_column))};
}

QStringList AccessibleListCell::actionNames() const
{
    if (!isValid() || isHeading())
        return {};
    return {isTick() ? toggleAction() : setFocusAction()};
}

// A tick flips as Space flips the current row's; another cell becomes current.
void AccessibleListCell::doAction(const QString &actionName)
{
    if (!actionNames().contains(actionName))
        return;
    const QModelIndex cell = index();
    m_view->setCurrentIndex(cell);
    if (actionName == setFocusAction()) {
        m_view->setFocus();
        return;
    }
    TickDelegate::flip(*m_view->model(), cell);
}
