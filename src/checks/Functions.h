// Functions: the check lists' query rows turned into checks (T104 written checks, T105 paychecks).
#pragma once

#include "checks/Check.h"
#include "store/DataTable.h"

#include <vector>

namespace Functions {

// One check per T104 row (checkFromCheckRow), in row order; an empty table gives none.
std::vector<Check> checksFromCheckTable(const DataTable &table);

// One whole T104 row: CheckDate ("yyyyMMdd"), AddDate (a stored date-time),
// the payee's name and three address lines, the category. A check date that
// does not read as a day is read as a stored date-time (DatePattern::parseStored,
// which takes older rows' "M/d/yyyy hh:mm:ss a"); a date that does not read at
// all is now.
Check checkFromCheckRow(const DataTable::Row &row);

// The serial number of a row of either kind: its first cell when that is an integer, else 0.
qint64 serialNumberOf(const DataTable::Row &row);

// One row of the paycheck list's query, laid out as a T104 row (PaycheckList::reader):
// Id, CheckNo, name, net pay, Memo, two notes, DateSubmitted in AddDate's place
// (date and created date; left invalid when it does not read, so that no wrong
// date is printed), name, the address lines, category.
Check checkFromPaycheckRow(const DataTable::Row &row);

// The conversions' readings of one cell, shared with the pages. A missing cell
// reads as an empty text.
namespace Cells {
QString text(const DataTable::Row &row, std::size_t position);
// The cell's text as a whole number: an optional sign and digits only; else 0.
qint64 wholeNumber(const DataTable::Row &row, std::size_t position);
// The integer the cell holds; 0 for a cell of another kind.
qint64 integer(const DataTable::Row &row, std::size_t position);
// The number the cell holds, real or integer (an integer amount is dollars too,
// issue 14: it read as 0 before);
// 0 for a text cell, even one that spells a number.
double number(const DataTable::Row &row, std::size_t position);
} // namespace Cells

} // namespace Functions
