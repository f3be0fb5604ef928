// StateTaxTables: the statements that fetch the state withholding tables from the tax-table database.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"
#include "tax/StateTaxArithmetic.h"

#include <QString>

#include <optional>

// Each function runs one SELECT with bound values on the tax-table database it
// is handed (the caller opens it once for all its queries); a null database
// gives no row. Weekly wages are compared with the tables' annual bounds
// divided by their divisor G100. Table names placed into a statement are
// checked against fixed lists.
namespace StateTaxTables {

using Row = DataTable::Row;

// The number at a position of a row, read leniently and exactly (0 when the
// cell is missing or not a number); a flag by parseBool.
Exact number(const Row &row, int position);
bool flag(const Row &row, int position);

// True when the code names one of the per-state bracket tables.
bool isBracketTable(const QString &stateCode);

// TR3 rows of the state whose F106 is the status, NULL or empty: the first
// stored one, or the one with the latest Year.
std::optional<Row> firstParameterRow(const SQLiteDatabase *db, const QString &stateCode, const QString &status);
std::optional<Row> latestParameterRow(const SQLiteDatabase *db, const QString &stateCode, const QString &status);
// The TR3 row with exactly this F106 (California's "M2").
std::optional<Row> exactParameterRow(const SQLiteDatabase *db, const QString &stateCode, const QString &status);
// A TR3 row as parameters (amounts weekly); the default when absent.
StateTaxArithmetic::Parameters parameters(const std::optional<Row> &row);

// The first row of a bracket table (a state code of isBracketTable, or
// "MDR", "ORL", "ORH", "OR") whose F106 is the status, NULL or empty and whose
// bracket holds x: lower bound inclusive, upper exclusive, 0 open.
std::optional<Row> bracketRow(const SQLiteDatabase *db, const QString &table, const QString &status, const Exact &x);

// A state bracket row (StateBracket: divisor, lower bound, base tax, rate) as a bracket; zeros when absent.
StateTaxArithmetic::Bracket bracket(const std::optional<Row> &row);

// Massachusetts TR4 row of the status, NULL or empty.
std::optional<Row> massachusettsRow(const SQLiteDatabase *db, const QString &status);
StateTaxArithmetic::MassachusettsParameters massachusettsParameters(const std::optional<Row> &row);

// Alabama: the TRALO row of exactly this status, and the TRALD row, whose
// bracket holds the weekly gross: lower bound exclusive, upper inclusive.
std::optional<Row> alabamaStandardRow(const SQLiteDatabase *db, const QString &status, const Exact &weeklyGross);
std::optional<Row> alabamaDependentRow(const SQLiteDatabase *db, const Exact &weeklyGross);

// Connecticut: the row of CTE, CTC, CTP or CTR with P100 exactly the status
// whose bracket holds the weekly gross (lower bound exclusive, upper inclusive).
std::optional<Row> connecticutRow(const SQLiteDatabase *db, const QString &table, const QString &status,
                                  const Exact &weeklyGross);

// The county row of table IN or MD with P104 = the county code.
std::optional<Row> countyRow(const SQLiteDatabase *db, const QString &table, const QString &countyCode);
// The first row of table IN (for the state rate when the county is not listed).
std::optional<Row> firstCountyRow(const SQLiteDatabase *db, const QString &table);

} // namespace StateTaxTables
