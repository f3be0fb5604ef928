// Functions: the check lists' query rows turned into checks (T104 written checks, T105 paychecks).
#pragma once

#include "checks/Check.h"
#include "store/DataTable.h"

#include <vector>

namespace Functions {

// One check per row, in row order; an empty table gives none.
std::vector<Check> checksFromPaycheckTable(const DataTable &table);
std::vector<Check> checksFromCheckTable(const DataTable &table);

// One whole T104 row: 0 CheckID, 1 CheckNo, 2 Payee, 3 CheckDate ("yyyyMMdd"),
// 4 Amount, 5 Memo, 6 Note1, 7 Note2, 8 AddDate (a stored date-time),
// 9 to 12 payeeAddress1 to payeeAddress4, 14 ExField2 (category). A date that
// does not read falls back to the 12-hour "M/d/yyyy hh:mm:ss a" form, then to now.
Check checkFromCheckRow(const DataTable::Row &row);

// One row of the paycheck list's query: 0 Id, 1 CheckNo, 2 name, 4 net pay,
// 5 Memo, 6 and 7 notes, 8 DateSubmitted (date and created date; left invalid
// when it does not read, so that no wrong date is printed), 9 name, 10 to 12 the
// address lines, 14 category.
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
}  // namespace Cells

}  // namespace Functions
