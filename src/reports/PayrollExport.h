// PayrollExport: the saved paychecks of a period, for one or all employees, as the lines of a CSV file.
#pragma once

#include "reports/ReportPeriod.h"
#include "store/CsvWriter.h"

#include <QString>

#include <optional>

class SQLiteDatabase;

struct PayrollExport
{
    int paycheckCount = 0;   // 0: nothing to export
    CsvWriter csv;           // the header and one line per paycheck

    // The paychecks of every employee, or of the SSN when one is given, by date,
    // last, first and middle name. Throws SQLiteError when they cannot be read.
    static PayrollExport build(const SQLiteDatabase &db, const ReportPeriod &period,
                               const std::optional<QString> &ssn);
};
