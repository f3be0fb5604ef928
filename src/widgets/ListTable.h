// ListTable: a long list drawn from its read rows: only what is visible is drawn, each tick from the selection kept by serial number.
#pragma once

#include "store/SQLiteReader.h"
#include "widgets/ListModel.h"

#include <QTableView>

#include <memory>
#include <vector>

class ListFill;

// No widget is made for any row: the model hands out the texts of the rows
// in view and a delegate draws the ticks. With ticks, a click on a box or
// Space flips the tick of that row (the current row for Space); a click on a
// sortable column's header sorts by it, ascending, and again the other way,
// and clears the ticks. A double click on a row's cells (not its box) names
// the row. The list fills while the event loop turns; meanwhile the pointer
// over it is busy and "filling" is true. The columns fit the first rows read,
// and when the fill ends they widen to the rows read: those in view and a few
// hundred spread over the list.
class ListTable : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool filling READ isFilling)

public:
    ListTable(std::shared_ptr<ListRows> rows, ListModel::Ticks ticks, QWidget *parent = nullptr);
    ~ListTable() override;

    ListModel &list() const { return *m_model; }

    // Empties the list and reads it anew from the reader, every row ticked
    // when `tickAll`; a fill under way is given up. The first rows are read at
    // once, the rest in later turns of the event loop.
    void fill(std::unique_ptr<SQLiteReader> reader, bool tickAll = false);
    // No rows; a fill under way is given up.
    void clear();
    bool isFilling() const;

    // The order before any header click: the rows' column, which way.
    void setOrder(int rowsColumn, bool ascending);

    // The serial numbers of the ticked rows, in ticking order.
    std::vector<qint64> tickedSerialNumbers() const { return m_model->tickedSerialNumbers(); }

Q_SIGNALS:
    // A tick changed; `firstChanged` when the first ticked row is another now.
    void ticksChanged(bool firstChanged);
    void rowDoubleClicked(qint64 serialNumber);
    // The fill has read its last row.
    void filled();
    // A read failed; the list is empty.
    void fillFailed(const SQLiteError &error);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void headerClicked(int section);
    void fillEnded();
    // Tells a screen reader of the ticks of rows `first` to `last` that changed.
    void tellTicks(int first, int last);
    // Widens each column of the rows to the widest of its sampled texts.
    void fitColumnsToRows();

    ListModel *m_model = nullptr;
    ListFill *m_fill = nullptr;
    int m_clickedSection = -1; // the header last clicked, which a second click sorts the other way
    bool m_ascending = true;
};
