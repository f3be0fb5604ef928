// TaxDatabase: opens the read-only tax-table database that ships as the resource "tdb.png".
#pragma once

#include "store/SQLiteDatabase.h"

#include <memory>

// A new connection to the tax-table database, or null when the resource is
// missing (silently) or cannot be opened (the reason is printed). A
// calculation opens it once and runs all its queries on it; nothing writes to it.
std::unique_ptr<SQLiteDatabase> openTaxDatabase();
