/*
 * Reads one summed row per SSN and carries a running total of hours down the lines in the order
 * the query returns them.
 */
#include "reports/EmployeeWorkHours.h"

#include "reports/ReportAmounts.h"
#include "store/ColumnSelection.h"
#include "store/SQLiteDatabase.h"

EmployeeWorkHours EmployeeWorkHours::read(const SQLiteDatabase &db, const ReportPeriod &period)
{
    using namespace PaycheckRow;
    const ColumnSelection<Column> selected(
        columnNames, {FName, LName, SSN},
        {FederalTaxableWages, NetPay, RegularHours, OvertimeHours, SickHours, VacationHours});
    // Grouping by SSN alone keeps an employee on one line even if the name changed during the
    // period; SQLite then takes the bare name columns from one row of the group. The employee
    // count relies on this grouping.
    const DataTable table = db.query(QStringLiteral("SELECT ") + selected.list() + QStringLiteral(" FROM T105 WHERE ")
                                         + period.condition() + QStringLiteral(" GROUP BY SSN"),
                                     period.bounds());
    EmployeeWorkHours report;
    double running = 0;
    for (const DataTable::Row &row : table.array) {
        const auto sum = [&](Column column) { return ReportAmounts::amount(selected.sum(row, column)); };
        Line line{selected.text(row, FName) + QLatin1Char(' ') + selected.text(row, LName),
                  selected.text(row, SSN),
                  sum(FederalTaxableWages),
                  sum(NetPay),
                  sum(RegularHours),
                  sum(OvertimeHours),
                  sum(SickHours),
                  sum(VacationHours)};
        // All four kinds of hours count, and the line's own are added before it is stored: lines
        // of 80 and 45 hours show 80 and 125.
        running += line.regularHours + line.overtimeHours + line.sickHours + line.vacationHours;
        line.runningHours = running;
        report.lines.push_back(line);
    }
    // Grouped by SSN, the lines are the distinct employees of the period.
    report.employeeCount = int(report.lines.size());
    return report;
}
