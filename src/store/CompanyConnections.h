// CompanyConnections: the company file's and the tax tables' connections, kept open while the company is current.
#pragma once

#include "store/SQLiteDatabase.h"

#include <memory>

// Readers of the current company's figures (the paycheck window and its
// calculation, and every page, report or form that works out paychecks or
// year-to-date figures) take their connections here instead of opening the
// files themselves: each file is opened once, and the statements a connection
// has prepared stay prepared (SQLiteDatabase::query).
//
// A connection is opened at the first call and kept. It is given up, and the
// file opened anew at the next call, when the current company is another file
// (databaseDir, defaultDatabase), when the file at its path is no longer the
// one it opened (deleted, or replaced by another file of that name), and after
// reset(). The shell calls reset() on "SwitchDB" and wherever it replaces or
// removes a company file (restore, delete), so that no file is ever read
// through a connection to the one it replaced.
//
// A caller may hold the pointer for as long as it works on one company (a
// window for its life); it keeps its connection through a reset, and the next
// caller gets a new one.
namespace CompanyConnections {

// The current company file (databaseDir + "/" + defaultDatabase); null when no
// file is there or it cannot be opened (as openDatabase).
std::shared_ptr<const SQLiteDatabase> company();

// The tax-table database; null when it is missing or cannot be opened (as openTaxDatabase).
std::shared_ptr<const SQLiteDatabase> taxTables();

// Gives up both connections; the next calls open the files anew.
void reset();

} // namespace CompanyConnections
