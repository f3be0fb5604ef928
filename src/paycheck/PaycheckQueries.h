// PaycheckQueries: the rows the paycheck window reads when it loads and shows a paycheck.
#pragma once

#include "store/DataTable.h"

#include <QString>

#include <array>

class SQLiteDatabase;

namespace PaycheckQueries {

// The working rows (T108) in first-name order, as the employee list shows them.
DataTable workingRows(const SQLiteDatabase &db);

// The annual-limit caption of deductions 1 to 7 (T102 rows in table order):
// the limit's text when it is above 0, else empty (the caption keeps its text).
std::array<QString, 7> deductionLimitCaptions(const SQLiteDatabase &db);

// The check number a new paycheck starts with (T100's CurrentCheckNo).
QString startingCheckNumber(const SQLiteDatabase &db);

} // namespace PaycheckQueries
