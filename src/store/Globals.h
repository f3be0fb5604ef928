// Globals: the values that live for the whole run and are read from many windows.
#pragma once

#include "store/CompanyColumns.h"

#include <QString>

// The paycheck date column by which periods are selected: "DateEndPeriod" or
// "DateSubmitted", never anything else (it is placed into statement text).
inline QString reportDateColumn = QStringLiteral("DateEndPeriod");

// The tax year the program's tables are built for.
inline constexpr int taxTableYear = 2023;

// The program's version text (the bundle's short version, set again at start).
inline QString appVersion = QStringLiteral(BRINDLEWAY_VERSION);

// True when periods select paychecks by their check date (DateSubmitted);
// false by their pay-period end (DateEndPeriod), also for any other text the
// global may hold.
inline bool reportDateIsCheckDate()
{
    return reportDateColumn == QLatin1String("DateSubmitted");
}

// The report-date column: its place in a paycheck row, and its name for
// statement text (always one of the two fixed names, whatever the global
// holds). Every reader of periods (reports, forms, year-to-date sums, the
// paycheck list, the pay stub) takes it here.
inline PaycheckRow::Column reportDatePosition()
{
    return reportDateIsCheckDate() ? PaycheckRow::DateSubmitted : PaycheckRow::DateEndPeriod;
}

inline QString reportDateColumnName()
{
    return CompanyColumns::name(PaycheckRow::columnNames[reportDatePosition()]);
}

// Sets reportDateColumn when the text is one of its two allowed names.
inline void setReportDateColumn(const QString &column)
{
    if (column == QLatin1String("DateEndPeriod") || column == QLatin1String("DateSubmitted"))
        reportDateColumn = column;
}

// Every global back to its value at program start (for tests); the current
// company is CompanyConnections' own.
inline void resetGlobals()
{
    reportDateColumn = QStringLiteral("DateEndPeriod");
    appVersion = QStringLiteral(BRINDLEWAY_VERSION);
}
