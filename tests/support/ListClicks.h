// ListClicks: a long list (ListTable) read and worked as a user does: its cells' texts, its ticks, clicks on its rows.
#pragma once

#include <QAbstractItemView>
#include <QString>

namespace ListClicks {

int rowCount(const QAbstractItemView &list);
// The text the cell shows.
QString text(const QAbstractItemView &list, int row, int column);
// Whether the row's tick box (column 0) is drawn ticked.
bool isTicked(const QAbstractItemView &list, int row);

// Scrolls the row into view and clicks the middle of the cell.
void click(QAbstractItemView &list, int row, int column);
void doubleClick(QAbstractItemView &list, int row, int column);
// Clicks the row's tick box.
void tick(QAbstractItemView &list, int row);

// Lets the event loop turn until the list has read its last row.
void waitUntilFilled(const QAbstractItemView &list);

} // namespace ListClicks
