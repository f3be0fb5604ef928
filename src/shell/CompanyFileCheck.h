// CompanyFileCheck: tells a company database file from any other file.
#pragma once

#include <QString>

class SQLiteDatabase;

class CompanyFileCheck
{
public:
    // True when the file is a company database (an SQLite file holding the
    // company, settings and employee tables); false for a missing file, a file
    // SQLite cannot read and a database of anything else.
    static bool isCompanyDatabase(const QString &path);

    // The same for an open connection.
    static bool holdsCompanyTables(const SQLiteDatabase &db);
};
