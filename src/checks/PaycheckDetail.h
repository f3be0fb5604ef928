// PaycheckDetail: one saved paycheck as the paycheck detail window shows it, and its two edits.
#pragma once

#include "store/CompanyColumns.h"
#include "store/DataTable.h"

#include <QString>

#include <optional>

class SQLiteDatabase;

namespace PaycheckDetail {

// The paycheck's first 117 columns (DateEndPeriod through Memo) in their row
// order; none when no paycheck has the Id. Throws SQLiteError.
std::optional<DataTable::Row> load(const SQLiteDatabase &db, qint64 id);

// The window's seven totals as their texts: each the exact sum of its cells as
// their texts read, rounded to cents (halves away from zero), in the shortest
// form with one decimal at least ("1234.57", "0.0").
struct Totals {
    QString income;
    QString ficaTaxable;
    QString taxable;
    QString netPay;
    QString deductions;  // the amounts of the deductions whose amount text is not empty
    QString employeeTax; // federal, social security, Medicare, state and local tax
    QString employerTax; // employer social security and Medicare, FUTA, SUTA
};
Totals totals(const DataTable::Row &paycheck);

// A deduction's caption from its stored text (name, blank, one digit: 4 or more
// for a percentage of income): "Dental  (%)" from "Dental 4"; the empty text
// for an unused deduction.
QString deductionCaption(const QString &stored);

// The memo as stored: quotes made blanks, cut to 250 characters as the user sees them.
QString storedMemo(const QString &typed);

// Whether the typed check number can be saved: it must be a whole number that
// no paycheck holds (this one included). Throws SQLiteError.
enum class CheckNumberCheck { Free, NotWhole, Taken };
CheckNumberCheck checkNumber(const SQLiteDatabase &db, const QString &typed);

// The two edits; each throws SQLiteError, and when no paycheck has the Id.
void saveMemo(const SQLiteDatabase &db, qint64 id, const QString &memo);
void saveCheckNumber(const SQLiteDatabase &db, qint64 id, qint64 checkNumber);

} // namespace PaycheckDetail
