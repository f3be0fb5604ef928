// Form941SavedLines: the lines of a quarter's return that the user enters, kept in T117 (one row per year and quarter).
#pragma once

#include "forms/941/Form941Notice.h"
#include "forms/941/Form941Period.h"
#include "forms/FormCents.h"
#include "store/CompanyColumns.h"
#include "store/DataTable.h"
#include "store/SqlValue.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class SQLiteDatabase;

// A quarter's saved row: its cells by T117 column.
class SavedLinesRow
{
public:
    SavedLinesRow() = default;
    explicit SavedLinesRow(DataTable::Row cells)
        : m_cells(std::move(cells))
    { }

    Cell cell(T117::Column column) const;
    QString text(T117::Column column) const { return cell(column).text(); }
    FormCents::Cents amount(T117::Column column) const { return FormCents::fromCell(cell(column)); }
    // A whole number flag: 1 reads as set, anything else as clear.
    bool flag(T117::Column column) const;

private:
    DataTable::Row m_cells; // every T117 column in schema order
};

class Form941SavedLines
{
public:
    explicit Form941SavedLines(const SQLiteDatabase &db)
        : m_db(db)
    { }

    // The first row of the quarter; none when there is none. Throws SQLiteError.
    std::optional<SavedLinesRow> row(const Form941Period &period) const;

    // Makes the quarter's row when it has none (zero amounts, both refund flags
    // clear, the company's state), so every line editor finds a row to update.
    // Throws SQLiteError.
    void ensureRow(const Form941Period &period, const QString &companyState) const;

    // What the return's window stores of its own lines, as it shows them.
    struct WindowLines {
        QString totalAdjustments;       // lines 7 to 9 together (F9100)
        QString totalDeposits;          // line 13g (F9101)
        bool applyToNextReturn = false; // F9102
        bool sendRefund = false;        // F9103
        QString credits;                // line 11g (F9105)
        QString line5f;                 // ERText3 and i5f
        QString sickLeaveWages;         // line 5a(i), column 1 (i5a1)
        QString familyLeaveWages;       // line 5a(ii), column 1 (i5a2)
    };

    std::optional<Form941Notice> saveWindowLines(const Form941Period &period, const WindowLines &lines) const;

    // Sets the columns of the quarter's row; a failure, or a quarter without a
    // row, is told (nothing is then stored).
    using Assignment = std::pair<T117::Column, SqlValue>;
    std::optional<Form941Notice> update(const Form941Period &period, const std::vector<Assignment> &assignments) const;

private:
    const SQLiteDatabase &m_db;
};
