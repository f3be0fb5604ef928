// PaycheckForm: what the user has entered in the paycheck window, and its copy into the working row.
#pragma once

#include "store/DataTable.h"

#include <QDateTime>
#include <QHash>
#include <QString>

struct PaycheckForm {
    QDateTime endDate;
    QDateTime startDate;
    QDateTime payrollDate;
    QHash<QString, QString> texts; // field texts by outlet name; a missing field reads as empty

    QString text(const char *outlet) const;

    // Writes the three dates (stored date-time texts) and the 30 entry fields'
    // texts, exactly as typed, into the working row, and remembers the dates as
    // the last ones entered (lastEndDate, lastStartDate, lastPayrollDate).
    void copyToRow(DataTable::Row &row) const;
};
