// CompanyRow: the company's one row (T101), its cells addressed by column name.
#pragma once

#include "store/CompanyColumns.h"
#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QString>

#include <optional>
#include <utility>

// Every reader of the company's details (setup pages, paychecks, reports, forms)
// reads the row here, so that the statement and the column positions are in one
// place.
class CompanyRow
{
public:
    // The file's company row; throws SQLiteError when the file holds none
    // ("the company file holds no company row") or the statement fails.
    static CompanyRow read(const SQLiteDatabase &db);

    // The same, none when the file holds no company row (the caller says what
    // that means for it); throws SQLiteError when the statement fails.
    static std::optional<CompanyRow> find(const SQLiteDatabase &db);

    // A row of cells in "SELECT *" order, as read.
    explicit CompanyRow(DataTable::Row cells) : m_cells(std::move(cells)) {}

    // A cell; the empty cell for a column that the file's row lacks.
    Cell cell(T101::Column column) const;
    QString text(T101::Column column) const { return cell(column).text(); }

    // Every cell in "SELECT *" order, for readers that walk a list of columns.
    const DataTable::Row &cells() const { return m_cells; }

private:
    DataTable::Row m_cells;
};
