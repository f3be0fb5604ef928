// Globals: the values that live for the whole run and are read from many windows.
#pragma once

#include <QString>

// Folder and file name of the current company database (from the settings).
inline QString databaseDir;
inline QString defaultDatabase;

// The paycheck date column by which periods are selected: "DateEndPeriod" or
// "DateSubmitted", never anything else (it is placed into statement text).
inline QString reportDateColumn = QStringLiteral("DateEndPeriod");

// The tax year the program's tables are built for.
inline constexpr int taxTableYear = 2023;

// The program's version text (the bundle's short version at start).
inline QString appVersion = QStringLiteral("1.0.0");

// The end, start and pay dates last copied from the paycheck form in this run.
inline QString lastEndDate;
inline QString lastStartDate;
inline QString lastPayrollDate;

// The choices of the social security deferral window.
inline bool applyDefer = false;
inline bool noAskDefer = false;

// The current company database: databaseDir + "/" + defaultDatabase.
inline QString currentDatabasePath()
{
    return databaseDir + QLatin1Char('/') + defaultDatabase;
}

// Sets reportDateColumn when the text is one of its two allowed names.
inline void setReportDateColumn(const QString &column)
{
    if (column == QLatin1String("DateEndPeriod") || column == QLatin1String("DateSubmitted"))
        reportDateColumn = column;
}
