/*
 * Loads the company's one row into cells. read() builds on find() and throws where find() returns
 * nothing, so the caller chooses whether a missing row is an error.
 */
#include "store/CompanyRow.h"

#include "store/SQLiteError.h"

CompanyRow CompanyRow::read(const SQLiteDatabase &db)
{
    std::optional<CompanyRow> row = find(db);
    if (!row)
        throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("the company file holds no company row"));
    return std::move(*row);
}

std::optional<CompanyRow> CompanyRow::find(const SQLiteDatabase &db)
{
    DataTable table = db.query(QStringLiteral("SELECT * FROM T101 LIMIT 1"));
    if (table.array.empty())
        return std::nullopt;
    return CompanyRow(std::move(table.array.front()));
}

Cell CompanyRow::cell(T101::Column column) const
{
    // A column past the row's end gives an empty Cell.
    return std::size_t(column) < m_cells.size() ? m_cells[std::size_t(column)] : Cell();
}
