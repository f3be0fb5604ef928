// ColumnSelection: a statement's result columns chosen by name from one table's column list, and each cell found again by its column.
#pragma once

#include "store/CompanyColumns.h"
#include "store/DataTable.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// A reader that selects some columns of a table, or their sums, lists them here
// and reads each cell of a result row by the column it names, so that the
// statement's column list and the reading of its rows cannot drift apart:
//
//   const ColumnSelection<PaycheckRow::Column> selected(PaycheckRow::columnNames, {SSN}, {GrossPay});
//   db.query("SELECT " + selected.list() + " FROM T105 GROUP BY SSN");
//   selected.text(row, SSN); selected.sum(row, GrossPay);
template <typename Column> class ColumnSelection
{
public:
    // The result holds the `plain` columns as stored, then the sum of each of
    // `summed`; `names` is the table's fixed name list (T103::columnNames).
    ColumnSelection(std::span<const std::string_view> names, std::initializer_list<Column> plain,
                    std::initializer_list<Column> summed = {})
        : m_names(names)
        , m_plain(plain)
        , m_summed(summed)
    { }

    // The statement's column list: "FName, LName, sum(S119)".
    QString list() const
    {
        QStringList items;
        for (const Column column : m_plain)
            items.append(CompanyColumns::name(m_names[std::size_t(column)]));
        for (const Column column : m_summed)
            items.append(QStringLiteral("sum(%1)").arg(CompanyColumns::name(m_names[std::size_t(column)])));
        return items.join(QStringLiteral(", "));
    }

    // A plain column's cell; the empty cell when the row is short or the column not selected.
    Cell cell(const DataTable::Row &row, Column column) const { return at(row, place(m_plain, column, 0)); }
    QString text(const DataTable::Row &row, Column column) const { return cell(row, column).text(); }

    // The sum of a summed column; the empty cell (SQL's sum over no row) likewise.
    Cell sum(const DataTable::Row &row, Column column) const
    {
        return at(row, place(m_summed, column, m_plain.size()));
    }

private:
    static std::size_t place(const std::vector<Column> &columns, Column column, std::size_t first)
    {
        const auto found = std::find(columns.begin(), columns.end(), column);
        return found == columns.end() ? std::size_t(-1) : first + std::size_t(found - columns.begin());
    }

    static Cell at(const DataTable::Row &row, std::size_t position)
    {
        return position < row.size() ? row[position] : Cell();
    }

    std::span<const std::string_view> m_names;
    std::vector<Column> m_plain;
    std::vector<Column> m_summed;
};
