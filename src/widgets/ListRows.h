// ListRows: the rows a long list shows as they are read: their columns, texts and orders, each row keyed by its serial number.
#pragma once

#include "store/DataTable.h"

#include <QString>

// The list (ListTable) asks for what it draws, row by row, and sorts by
// asking for comparisons; rows are addressed by their position in reading
// order. Rows come in chunks while the list fills.
class ListRows
{
public:
    virtual ~ListRows() = default;

    virtual int columnCount() const = 0;
    virtual QString title(int column) const = 0;
    virtual bool rightAligned(int column) const;
    // Whether a click on the column's header sorts by it.
    virtual bool sortable(int column) const;

    virtual void clear() = 0;
    // The next rows read, in reading order.
    virtual void append(DataTable rows) = 0;
    virtual int size() const = 0;

    // The row's key: its record's serial number.
    virtual qint64 serialNumber(int row) const = 0;
    virtual QString text(int row, int column) const = 0;
    // The name a screen reader gives the row's tick box ("Select check 1001").
    virtual QString tickName(int row) const;

    // -1, 0 or 1 as the first row comes before, level with or after the second
    // in the column's ascending order; rows level keep their reading order.
    virtual int compare(int column, int first, int second) const;
};
