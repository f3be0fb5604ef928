// SetupFile: the company file as the setup screens use it, every failure an SQLiteError.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QString>

#include <span>
#include <string_view>
#include <vector>

namespace SetupFile {

// The first row of the query; throws SQLiteError naming `what` ("the company row")
// when the query gives no row.
DataTable::Row firstRow(const SQLiteDatabase &db, const QString &sql, const QString &what,
                        const SqlParams &parameters = {});

// Runs an update of one row; throws SQLiteError naming `what` when it changed none.
void updateRow(const SQLiteDatabase &db, const QString &sql, const SqlParams &parameters, const QString &what);

// "UPDATE <table> SET a = ?, b = ?" for the named columns of the table's fixed
// column list, in the order given; `where` (fixed text, may be empty) follows.
QString updateStatement(const char *table, std::span<const std::string_view> columnNames, std::span<const int> columns,
                        const char *where = "");

// A row of a table of switchable items (deductions, wage kinds): its name and whether it is in use.
struct Switch {
    QString description;
    bool enabled = false;
};

// The first `count` rows of "SELECT * FROM <table> ORDER BY ID" (a fixed table
// name) with the name at position 1 and the state at `enabledColumn`; throws
// SQLiteError when fewer rows are stored (`items` names them: "deductions").
std::vector<Switch> readSwitches(const SQLiteDatabase &db, const char *table, int count, int enabledColumn,
                                 const QString &items);

// Sets Enabled of the rows with ID `firstId` and on from states[firstId - 1] on,
// in one transaction: all or none. Throws SQLiteError.
void saveSwitches(const SQLiteDatabase &db, const char *table, std::span<const bool> states, int firstId);

// A check box state read from a cell: its text as an integer, ticked when not 0
// (a text that is no integer reads as 0).
bool ticked(const Cell &cell);

} // namespace SetupFile
