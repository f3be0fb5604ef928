// PaycheckList: the saved paychecks the paycheck list shows, and their deletion.
#pragma once

#include "store/SQLiteReader.h"

#include <QDate>

#include <memory>
#include <vector>

namespace PaycheckList {

// The 15 columns of the list (Id, CheckNo, name, the period date column, net
// pay, Memo, two empty notes, DateSubmitted, name, the three address lines,
// SSN, 1) of every paycheck paid on `from` or later, manual year-to-date rows
// left out, newest check number first, for Functions::checkFromPaycheckRow.
// The pay date's text is compared as it is stored, so that its index serves.
// Throws SQLiteError.
std::unique_ptr<SQLiteReader> reader(std::shared_ptr<const SQLiteDatabase> db, const QDate &from);

// Deletes the paychecks with these T105 Ids in one statement. Throws SQLiteError.
void remove(const SQLiteDatabase &db, const std::vector<qint64> &ids);

} // namespace PaycheckList
