// CheckLayoutStore: the check layout designer's working copy of T200 read, saved whole and restored from the template.
#pragma once

#include "store/DataTable.h"

#include <QString>

class SQLiteDatabase;

namespace CheckLayoutStore {

// The company's layout rows by ID. Throws SQLiteError.
DataTable load(const SQLiteDatabase &db);

// Replaces every T200 row by the rows of `layout`, in their order, and sets the
// bank row's nodisplaymicr, in one transaction: all of it or, when a statement
// fails, none of it (SQLiteError is thrown). A layout without rows writes nothing
// and throws, so the stored rows stay.
void save(const SQLiteDatabase &db, const DataTable &layout, const QString &noDisplayMicr);

// The template's layout with the company's own voucher rows (IDs 29 to 37), each
// at its own ID; every other row, "Company Name2" (38) among them, the template's.
DataTable withDefaults(const DataTable &templateLayout, const DataTable &companyLayout);

// withDefaults with the layout of the bundle's "Template.db"; throws SQLiteError
// when the template cannot be read.
DataTable restoredDefaults(const DataTable &companyLayout);

// The voucher rows a restore keeps.
inline constexpr int firstVoucherRow = 29;
inline constexpr int lastVoucherRow = 37;

} // namespace CheckLayoutStore
