/*
 * Adds up the period's paychecks in one grouped query and then totals the resulting lines in
 * memory, so the grand total is the sum of the lines shown.
 */
#include "reports/EmployeeSummary.h"

#include "reports/ReportAmounts.h"
#include "store/ColumnSelection.h"
#include "store/SQLiteDatabase.h"

EmployeeSummary EmployeeSummary::read(const SQLiteDatabase &db, const ReportPeriod &period)
{
    using namespace PaycheckRow;
    const ColumnSelection<Column> selected(columnNames, {FName, LName, SSN}, {GrossPay, NetPay, Futa, Suta});
    // Grouping by name as well as SSN gives an employee whose name differs between paychecks one
    // line for each name.
    const DataTable table = db.query(QStringLiteral("SELECT ") + selected.list() + QStringLiteral(" FROM T105 WHERE ")
                                         + period.condition() + QStringLiteral(" GROUP BY SSN, FName, LName"),
                                     period.bounds());
    EmployeeSummary summary;
    for (const DataTable::Row &row : table.array) {
        const auto sum = [&](Column column) { return ReportAmounts::amount(selected.sum(row, column)); };
        const Line line{selected.text(row, FName),
                        selected.text(row, LName),
                        selected.text(row, SSN),
                        sum(GrossPay),
                        sum(NetPay),
                        sum(Futa),
                        sum(Suta)};
        summary.lines.push_back(line);
        summary.total.grossPay += line.grossPay;
        summary.total.netPay += line.netPay;
        summary.total.futa += line.futa;
        summary.total.suta += line.suta;
    }
    // Adding doubles leaves tiny binary errors (0.1 + 0.2 is not exactly 0.3), so each total
    // passes through cents once, after the last line; the pointers let the loop change the fields
    // in place.
    for (double *total : {&summary.total.grossPay, &summary.total.netPay, &summary.total.futa, &summary.total.suta})
        *total = ReportAmounts::cents(*total);
    return summary;
}
