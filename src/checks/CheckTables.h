// CheckTables: the current company's layout and bank rows and its folder, read for a preview or a print run.
#pragma once

#include "checks/CheckPrintData.h"
#include "store/DataTable.h"

#include <QString>

class SQLiteDatabase;

struct CheckTables {
    DataTable layout;  // T200 by ID
    DataTable company; // T100
    QString folder;    // the company folder, holding "logo" and "signature"

    // Throws SQLiteError.
    static CheckTables read(const SQLiteDatabase &db, const QString &companyFolder);

    // Refers to the tables: valid while they live.
    CheckPrintData printData() const { return {layout, company, folder}; }
};
