#include "widgets/AccessibleListTable.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/AccessibleListCell.h"
#include "widgets/ListTable.h"

#include <QHeaderView>
#include <QTableView>

AccessibleListTable::AccessibleListTable(QTableView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{ }

void AccessibleListTable::install()
{
    QAccessible::installFactory(accessibleFactory<ListTable, AccessibleListTable>);
}

QTableView *AccessibleListTable::view() const
{
    return static_cast<QTableView *>(object());
}

// Qt counts a column of row headings and a row of column headings, shown or not.
int AccessibleListTable::childIndex(int row, int column) const
{
    return (row + 1) * (columnCount() + 1) + column + 1;
}

QAccessibleInterface *AccessibleListTable::part(int row, int column) const
{
    return m_cells.part(childIndex(row, column),
                        [this, row, column] { return new AccessibleListCell(view(), row, column); });
}

int AccessibleListTable::childCount() const
{
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface *AccessibleListTable::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int width = columnCount() + 1;
    return part(index / width - 1, index % width - 1);
}

int AccessibleListTable::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const AccessibleListCell *>(child);
    return cell && cell->view() == view() ? childIndex(cell->row(), cell->column()) : -1;
}

QAccessibleInterface *AccessibleListTable::childAt(int x, int y) const
{
    const QPoint global(x, y);
    const QWidget *cells = view()->viewport();
    if (const QPoint inCells = cells->mapFromGlobal(global); cells->rect().contains(inCells)) {
        const QModelIndex index = view()->indexAt(inCells);
        return index.isValid() ? part(index.row(), index.column()) : nullptr;
    }
    const QHeaderView *headings = view()->horizontalHeader();
    const QPoint inHeadings = headings->mapFromGlobal(global);
    if (!headings->isVisible() || !headings->rect().contains(inHeadings))
        return nullptr;
    const int column = headings->logicalIndexAt(inHeadings);
    return column >= 0 ? part(-1, column) : nullptr;
}

QAccessibleInterface *AccessibleListTable::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? part(current.row(), current.column()) : nullptr;
}

void *AccessibleListTable::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *AccessibleListTable::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return part(row, column);
}

int AccessibleListTable::columnCount() const
{
    return view()->model() ? view()->model()->columnCount() : 0;
}

int AccessibleListTable::rowCount() const
{
    return view()->model() ? view()->model()->rowCount() : 0;
}

QString AccessibleListTable::columnDescription(int column) const
{
    return part(-1, column)->text(QAccessible::Name);
}

int AccessibleListTable::selectedCellCount() const
{
    return int(view()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface *> AccessibleListTable::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (const QModelIndex &index : view()->selectionModel()->selectedIndexes())
        cells.append(part(index.row(), index.column()));
    return cells;
}

int AccessibleListTable::selectedRowCount() const
{
    return int(view()->selectionModel()->selectedRows().size());
}

QList<int> AccessibleListTable::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : view()->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

bool AccessibleListTable::isRowSelected(int row) const
{
    return view()->selectionModel()->isRowSelected(row, view()->rootIndex());
}

bool AccessibleListTable::selectRow(int row)
{
    return markRow(row, QItemSelectionModel::Select);
}

bool AccessibleListTable::unselectRow(int row)
{
    return markRow(row, QItemSelectionModel::Deselect);
}

bool AccessibleListTable::markRow(int row, QItemSelectionModel::SelectionFlag mark)
{
    if (row < 0 || row >= rowCount())
        return false;
    view()->selectionModel()->select(view()->model()->index(row, 0), mark | QItemSelectionModel::Rows);
    return true;
}

// A cell stands for a place in the list, whatever it holds: only a list read
// anew, or shorter, leaves cells with nothing to stand for.
void AccessibleListTable::modelChange(QAccessibleTableModelChangeEvent *event)
{
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::ModelReset:
    case QAccessibleTableModelChangeEvent::RowsRemoved:
    case QAccessibleTableModelChangeEvent::ColumnsInserted:
    case QAccessibleTableModelChangeEvent::ColumnsRemoved:
        m_cells.clear();
        break;
    default:
        break;
    }
}
