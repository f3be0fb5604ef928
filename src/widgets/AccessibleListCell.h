// AccessibleListCell: one cell of a long list (or a heading of it), as a screen reader meets it; a tick is a check box.
#pragma once

#include "widgets/AccessibleLeaf.h"

#include <QPointer>

class QTableView;

// Stands for the cell at a row and column of the list, whatever it holds now.
// Row -1 is the column headings' row, column -1 the row headings' column.
class AccessibleListCell : public AccessibleLeaf, public QAccessibleTableCellInterface
{
public:
    AccessibleListCell(QTableView *view, int row, int column);

    int row() const { return m_row; }
    int column() const { return m_column; }
    QTableView *view() const { return m_view; }

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    bool isHeading() const { return m_row < 0 || m_column < 0; }
    bool isTick() const;
    QModelIndex index() const;

    QPointer<QTableView> m_view;
    int m_row;
    int m_column;
};
