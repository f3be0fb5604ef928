// StagingTables: fills the paycheck working table T108 and the manual year-to-date staging table T107.
#pragma once

#include <QString>

class SQLiteDatabase;

namespace StagingTables {

enum class Table { T108, T107 };

// Throws SQLiteError when the company file cannot be written now, as when
// another program holds it locked; the staging tables are written at once.
void ensureWritable(const SQLiteDatabase &db);

// Active employees (T103 F124 = 0).
int activeEmployeeCount(const SQLiteDatabase &db);

// Empties T108 and inserts one working row per active employee, in first-name
// order, with the employee's 66 columns and 0 local tax, then writes the
// captions; all or nothing. Throws SQLiteError.
void rebuildWorkingRows(const SQLiteDatabase &db);

// Empties T107 and stages the employee's row for a manual year-to-date entry
// (S127 "Manual", S113 0), then writes the captions; all or nothing. False when
// the company has no active employee (T107 is left empty). Throws SQLiteError.
bool stageManualRow(const SQLiteDatabase &db, const QString &ssn);

// Writes the deduction captions of T102 and the wage-kind captions of T201 into
// every row of the staging table; throws SQLiteError.
void copyItemSettings(const SQLiteDatabase &db, Table table);

// A deduction's caption: its description (first 48 characters), a blank and
// its kind digit (1 not taxable + 2 not FICA-taxable + 4 percentage of income).
QString deductionCaption(const QString &description, bool taxable, bool ficaTaxable, bool percentage);

} // namespace StagingTables
