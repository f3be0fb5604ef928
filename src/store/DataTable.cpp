/*
 * Holds query rows as vectors of cells that may differ in length, so each access checks the row's
 * own size. Positions out of range are ignored on writing and give an empty Cell on reading.
 */
#include "store/DataTable.h"

#include "platform/Console.h"

void DataTable::setCell(int row, int column, const Cell &value)
{
    if (row < 0 || row >= int(array.size()) || column < 0 || column >= int(array[row].size()))
        return;
    array[row][column] = value;
}

Cell DataTable::cell(int row, int column) const
{
    if (row < 0 || row >= int(array.size()) || column < 0 || column >= int(array[row].size()))
        return Cell();
    return array[row][column];
}

int DataTable::addRow(const Row &row)
{
    array.push_back(row);
    ++rows;
    columns = int(row.size());
    // Returns the cell count of the row, not its position.
    return columns;
}

int DataTable::addRow(Row &&row)
{
    // The size is taken before the move, which may leave the row empty.
    columns = int(row.size());
    array.push_back(std::move(row));
    ++rows;
    return columns;
}

std::optional<int> DataTable::findRow(const Cell &value) const
{
    const QString wanted = value.text();
    for (int r = 0; r < int(array.size()); ++r) {
        const Row &row = array[r];
        for (int c = 0; c < columns && c < int(row.size()); ++c) {
            const QString found = row[c].text();
            if (found == wanted) {
                Console::print(wanted + QStringLiteral(" == ") + found);
                return r;
            }
        }
    }
    return std::nullopt;
}

std::optional<Cell> DataTable::lookupById(qint64 id, int column) const
{
    for (const Row &row : array) {
        if (row.empty() || row.front().toInteger() != id)
            continue;
        // The first row with a matching id decides: a column it lacks ends the search.
        if (column < 0 || column >= int(row.size()))
            return std::nullopt;
        return row[column];
    }
    return std::nullopt;
}
