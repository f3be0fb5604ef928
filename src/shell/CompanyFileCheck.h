// CompanyFileCheck: tells a company database file from any other file.
#pragma once

#include <QString>

#include <memory>

class SQLiteDatabase;

class CompanyFileCheck
{
public:
    // Opens the file when it is a company database (an SQLite file holding the
    // company, settings and employee tables); null for a missing file, a file
    // SQLite cannot read and a database of anything else.
    static std::unique_ptr<SQLiteDatabase> openCompanyDatabase(const QString &path);

    static bool isCompanyDatabase(const QString &path);
};
