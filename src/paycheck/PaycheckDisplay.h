// PaycheckDisplay: the texts and visible lines of the paycheck form for a calculated working row.
#pragma once

#include "paycheck/YearToDateCaches.h"
#include "store/DataTable.h"

#include <QString>

#include <utility>
#include <vector>

// Outlet name and the text it shows, in the order they are set.
using OutletTexts = std::vector<std::pair<QString, QString>>;

// The optional lines that apply to the employee, and the captions they show.
struct RowLayout {
    std::vector<int> shownLines; // positions in PaycheckFields::optionalRows
    OutletTexts captions;
};

namespace PaycheckDisplay {

// The fields filled with the text form of their working-row cell.
OutletTexts fieldTexts(const DataTable::Row &row);

// The salary line for a salaried employee, else the regular line when it has a
// caption; the overtime, sick, vacation, pay-item and deduction lines that have
// a caption.
RowLayout rowLayout(const DataTable::Row &row);

// A deduction caption cell ("Health 4") as the line shows it ("Health  (%)"):
// without its kind digit, with " (%)" for a percentage deduction, else " ($)".
QString deductionCaption(const QString &cell);

// The year-to-date figures (saved paychecks plus this one), the totals of this
// paycheck, the accrual hours and the deferred social security total.
OutletTexts yearToDateTexts(const DataTable::Row &row, const YearToDateCaches &caches);

} // namespace PaycheckDisplay
