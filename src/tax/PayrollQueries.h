// PayrollQueries: the statements of the payroll tax engine on the current company file.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QDateTime>
#include <QString>

// Each function runs its one query on the company database it is handed (the
// caller opens it once for all its queries); a null database (no company file)
// or a failing statement gives an empty table. Periods are selected on the
// paycheck date column that reportDateColumn names.
namespace PayrollQueries {

// Positions in the one-row year-to-date sums of payrollSums().
enum SumsColumn : int {
    TaxYear0,
    SGI1,
    SGI2,
    SGTI3,
    SGFTI4,
    SGSI5,
    SPS6,
    SPR7,
    SPO8,
    SPV9,
    SPSK10,
    SMT11,
    SFU12,
    SSU13,
    SST14,
    SIT15,
    SSIT16,
    SLIT17,
    SESS18,
    SEM19,
    SU1V20,
    SU2V21,
    SU3V22,
    SU4V23,
    SU5V24,
    SU6V25,
    SU7V26,
    SUP1V27,
    SUP2V28,
    SUP3V29,
    SUP4V30,
    SUP5V31,
    SumOfNetIncome32,
    SumOfPTO33,
    SumOfVac34,
    SumsColumnCount
};

// Positions in the journal hours of journalHours().
enum JournalColumn : int { JournalYear, TotalHours1, JournalType };

// The date text of stored paychecks: "yyyy-MM-dd HH:mm:ss", 24-hour clock.
QString dateText(const QDateTime &moment);

// The date that places a saved paycheck in a year: the company's date basis
// (reportDateColumn), or the pay date whatever the basis.
enum class SumsDate { DateBasis, PayDate };

// Sums of the employee's saved paychecks whose date (`by`) is not after
// `through` (as text) and whose date's year is `year`. When leaveOutPeriodEnd
// is not empty, the earliest saved paycheck of the employee whose
// DateEndPeriod is on that day is left out. Always one row (its sums are NULL
// when none matched).
DataTable payrollSums(const SQLiteDatabase *db, const QString &ssn, const QDateTime &through, qint64 year,
                      const QString &leaveOutPeriodEnd, SumsDate by);

// Journal hours of the whole year grouped by Type: added (Hours > 0) or used (Hours < 0).
DataTable journalHours(const SQLiteDatabase *db, const QString &ssn, qint64 year, bool added);

// T102: every deduction row in stored order, or the row with the given ID.
DataTable deductionSettings(const SQLiteDatabase *db);
DataTable deductionSetting(const SQLiteDatabase *db, int id);

// SSN and the sum of deferamt of the paychecks dated 2020-09-01 00:00:00 to 2021-12-31 00:00:00.
enum DeferredColumn : int { DeferredSSN, DeferTotal };
DataTable deferredTotal(const SQLiteDatabase *db, const QString &ssn);

// TaxYear0, SSN, SGSI (social security wages) and tips (pay item 3) of the whole year.
enum TipsColumn : int { TipsYear, TipsSSN, TipsSocialSecurityWages, Tips };
DataTable tips(const SQLiteDatabase *db, const QString &ssn, qint64 year);

} // namespace PayrollQueries
