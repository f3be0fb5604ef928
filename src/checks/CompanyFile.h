// CompanyFile: the current company's kept-open connection for the check windows, or the reason there is none.
#pragma once

#include "store/SQLiteDatabase.h"

#include <memory>

// The connection to the current company file; throws SQLiteError naming the file
// when it is missing or does not open.
std::shared_ptr<const SQLiteDatabase> currentCompanyFile();
