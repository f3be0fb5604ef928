// PayrollExport: the saved paychecks of a period, for one or all employees, as the lines of a CSV file.
#pragma once

#include "reports/ReportPeriod.h"
#include "store/CsvWriter.h"

#include <QDate>
#include <QString>

#include <optional>

class SQLiteDatabase;

struct PayrollExport {
    int paycheckCount = 0; // 0: nothing to export
    CsvWriter csv;         // the header and one line per paycheck

    // The paychecks of every employee, or of the SSN when one is given, by date,
    // last, first and middle name. Throws SQLiteError when they cannot be read.
    static PayrollExport build(const SQLiteDatabase &db, const ReportPeriod &period, const std::optional<QString> &ssn);

    // The name the save panel offers: the company file's name without its
    // extension (its last four characters), "Export" and the day as MM-dd-yyyy:
    // "CompanyExport12-20-2026".
    static QString proposedFileName(const QString &companyFile, const QDate &today);
};
