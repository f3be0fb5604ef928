// SingleRow: the one row of a company table that holds one (T100, T101), its cells addressed by column name.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <utility>

// A table of one row names itself by a specialisation for its Column type:
// `name`, the table in SQL, and `row`, the words for its row in the error when
// the file holds none ("company row").
template <typename Column> struct SingleRowTable;

namespace SingleRowReading {

// The first row of "SELECT * FROM <table> LIMIT 1"; none when the table is empty.
std::optional<DataTable::Row> find(const SQLiteDatabase &db, const char *table);

// Throws SQLiteError: "the company file holds no <row>".
[[noreturn]] void missing(const char *row);

} // namespace SingleRowReading

// Every reader of such a row reads it here, so that the statement and the
// column positions are in one place.
template <typename Column> class SingleRow
{
public:
    // The file's row; throws SQLiteError when the file holds none ("the company
    // file holds no company row") or the statement fails.
    static SingleRow read(const SQLiteDatabase &db)
    {
        std::optional<SingleRow> row = find(db);
        if (!row)
            SingleRowReading::missing(SingleRowTable<Column>::row);
        return std::move(*row);
    }

    // The same, none when the file holds no row (the caller says what that
    // means for it); throws SQLiteError when the statement fails.
    static std::optional<SingleRow> find(const SQLiteDatabase &db)
    {
        std::optional<DataTable::Row> cells = SingleRowReading::find(db, SingleRowTable<Column>::name);
        if (!cells)
            return std::nullopt;
        return SingleRow(std::move(*cells));
    }

    // A row of cells in "SELECT *" order, as read.
    explicit SingleRow(DataTable::Row cells)
        : m_cells(std::move(cells))
    { }

    // A cell; the empty cell for a column that the file's row lacks.
    Cell cell(Column column) const
    {
        return std::size_t(column) < m_cells.size() ? m_cells[std::size_t(column)] : Cell();
    }
    QString text(Column column) const { return cell(column).text(); }

    // Every cell in "SELECT *" order, for readers that walk a list of columns.
    const DataTable::Row &cells() const { return m_cells; }

private:
    DataTable::Row m_cells;
};
