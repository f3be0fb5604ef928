// DataTable: the rows of one query, as cells addressed by row and column position.
#pragma once

#include "store/Cell.h"

#include <QMap>
#include <QString>

#include <optional>
#include <vector>

class DataTable
{
public:
    using Row = std::vector<Cell>;

    int rows = 0;                   // rows added
    int columns = 0;                // cell count of the last row added
    QMap<QString, int> columnNames; // never filled: result column names are not read
    std::vector<Row> array;         // rows in statement order, cells in column order

    void setCell(int row, int column, const Cell &value);
    Cell cell(int row, int column) const;
    int addRow(const Row &row);
    int addRow(Row &&row);
    int rowCount() const { return rows; }

    // Position of the first row holding a cell whose text form equals the
    // value's; prints "<value> == <cell>" when found.
    std::optional<int> findRow(const Cell &value) const;

    // The cell at `column` of the first row whose first cell, read as an
    // integer (0 when it is not one), equals `id`.
    std::optional<Cell> lookupById(qint64 id, int column) const;
};
