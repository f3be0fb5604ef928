// CompanyFileFault: why a statement on a company file failed, told apart so that the user knows what to do.
#pragma once

#include <QString>

class SQLiteError;

namespace CompanyFileFault {

enum class Cause {
    Locked,         // another connection or program holds the file
    ReadOnlyFile,   // the file itself may not be changed
    ReadOnlyFolder, // the folder may not be written, so SQLite cannot make its journal beside the file
    NotCompanyFile, // the file is no database, or lacks the company tables
    Other,
};

// The cause of `error`, met on the company file at `path`.
Cause causeOf(const SQLiteError &error, const QString &path);

// One sentence for the user on the cause and what to do about it; empty for Other.
QString advice(const SQLiteError &error, const QString &path);

} // namespace CompanyFileFault
