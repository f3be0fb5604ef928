// PaymentsReport: the written checks of a period and their total, and the report page that lists them.
#pragma once

#include "checks/Check.h"
#include "reports/ReportPage.h"
#include "store/SQLiteDatabase.h"

#include <QDate>
#include <QString>

#include <vector>

struct PaymentsReport {
    QString companyName;       // T100's Company1, the company line of the checks
    QString period;            // "Jan 5, 2023 - Feb 5, 2023"
    std::vector<Check> checks; // the most recently entered first
    qint64 totalCents = 0;     // the sum of the checks' whole cents

    // Throws SQLiteError when a statement fails. Both days are included.
    static PaymentsReport read(const SQLiteDatabase &db, const QDate &from, const QDate &to);

    // One row per check from 188 points below the top, then "Grand Total: ".
    // `layout` as ReportPage's.
    ReportPage page(const SheetLayout &layout = {}) const;
};
