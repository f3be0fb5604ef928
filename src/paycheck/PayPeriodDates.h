// PayPeriodDates: the pay period and pay date the paycheck window starts with.
#pragma once

#include <QDateTime>
#include <QString>

#include "store/CompanyRow.h"

#include <optional>

class SQLiteDatabase;

// What one opening of the paycheck window presets: the three dates (as pickers
// show them and as the working rows store them) and the company's pay frequency
// and SUTA settings that every working row takes.
struct PayPeriodPreset {
    QString frequency;
    QString sutaRate;
    QString sutaWageLimit;
    QDateTime endDate, startDate, payrollDate;
    QString endText, startText, payrollText, editText;
};

namespace PayPeriodDates {

// The start of the period that ends at `now` for the pay frequency: 1, 6 or 13
// days before (Daily, Weekly, Biweekly), the 1st or the 16th of this month at
// 00:00:01 (Semimonthly), the day after today's day of last month at midnight
// (Monthly), 6 days before for any other text. Written as a stored date-time.
QString defaultPeriodStart(const QString &frequency, const QDateTime &now);

// The preset of an opening: the last dates entered in this run when there are
// any (lastEndDate, lastStartDate, lastPayrollDate), else `pickerEnd` and
// `pickerPayroll` (the pickers' dates at load) with the default start for the
// frequency of the company row ("Weekly" when absent or empty).
PayPeriodPreset preset(const std::optional<CompanyRow> &company, const QDateTime &pickerEnd,
                       const QDateTime &pickerPayroll, const QDateTime &now);

// Writes the preset into every working row of T108; throws SQLiteError.
void writeToWorkingRows(const SQLiteDatabase &db, const PayPeriodPreset &preset);

} // namespace PayPeriodDates
