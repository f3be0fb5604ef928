// AccessibleListTable: a long list as a screen reader meets it: its headings, then each row's cells, a tick told as a check box.
#pragma once

#include "widgets/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QItemSelectionModel>

class QTableView;

// Qt tells a tick of a list as a table cell that is checkable; the desktop's
// accessibility bus drops that state, so an unticked box read as any other
// cell, and the cell's one action highlighted the row instead of ticking it.
// This interface tells each cell whose item can be ticked as a check box,
// named by its row ("Select check 1001"), ticked or not, whose "Toggle" action
// ticks or unticks it as Space does (making its row current). The other cells
// are table cells whose "SetFocus" makes them current. The children stand as
// Qt lays a table's out (the corner, each column's heading, then each row's
// heading and cells), so the focus and selection the view reports name the
// right cell.
class AccessibleListTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleListTable(QTableView *view);

    // Makes every long list of the program (ListTable) answer through this
    // interface; once the application object is made.
    static void install();

    QTableView *view() const;
    // The child index of the cell at `row` and `column`; -1 stands for the
    // headings' row and column.
    int childIndex(int row, int column) const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    // The cell of `row` and `column`, -1 for the headings, made once.
    QAccessibleInterface *part(int row, int column) const;
    // Selects or unselects the row's highlight.
    bool markRow(int row, QItemSelectionModel::SelectionFlag mark);

    mutable AccessibleParts m_cells; // by child index
};
