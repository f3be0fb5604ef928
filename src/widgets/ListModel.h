// ListModel: the table model of a long list: its read rows in the list's order, and their ticks.
#pragma once

#include "widgets/ListRows.h"
#include "widgets/TickSelection.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

// Positions are the list's, rows the reading order's. With ticks, column 0 is
// the tick column (checkable cells, their state from the selection, named by
// ListRows::tickName; its header is named "Select") and column c + 1 is the
// rows' column c. The order is the reading order until one is set; rows that
// arrive later go to their place in it, and rows level in it keep their
// reading order.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Ticks { None, Shown };

    ListModel(std::shared_ptr<ListRows> rows, Ticks ticks, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A tick set or cleared through Qt::CheckStateRole, as the delegate and
    // accessibility tools do.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    bool hasTicks() const { return m_ticks == Ticks::Shown; }
    // The rows' column of a model column; -1 for the tick column.
    int rowsColumn(int column) const { return column - (hasTicks() ? 1 : 0); }
    const ListRows &rows() const { return *m_rows; }

    // No rows and no ticks; every row read from now on is ticked when `tickAll`.
    void restart(bool tickAll);
    void append(DataTable rows);

    // Sorts by a column of the rows, each way. The ticks stay with their rows.
    void sortBy(int rowsColumn, bool ascending);

    int rowAt(int position) const { return m_order[std::size_t(position)]; }
    qint64 serialNumberAt(int position) const { return m_rows->serialNumber(rowAt(position)); }

    bool isTicked(int position) const;
    // Ticks or unticks the row at the position; ends tick-all.
    void setTicked(int position, bool ticked);
    void clearTicks();
    // In ticking order; in tick-all, every row in the list's order.
    std::vector<qint64> tickedSerialNumbers() const;
    bool allTicked() const { return m_allTicked; }

Q_SIGNALS:
    // A tick changed; `firstChanged` when the first ticked row is another now.
    void ticksChanged(bool firstChanged);

private:
    // Whether the first row comes before the second in the list's order.
    bool before(int first, int second) const;
    // Moves the rows into the order, keeping the current and selected rows.
    void reorder(std::vector<int> order);

    std::shared_ptr<ListRows> m_rows;
    Ticks m_ticks;
    std::vector<int> m_order; // the row at each position
    int m_sortColumn = -1;    // the rows' column; -1 for reading order
    bool m_ascending = true;
    TickSelection m_selection;
    bool m_allTicked = false;
};
