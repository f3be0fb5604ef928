#include "reports/EmployeeWorkHours.h"

#include "reports/ReportAmounts.h"
#include "store/SQLiteDatabase.h"

EmployeeWorkHours EmployeeWorkHours::read(const SQLiteDatabase &db, const ReportPeriod &period)
{
    const DataTable table = db.query(
        QStringLiteral("SELECT FName, LName, SSN, sum(S119), sum(S122), sum(S100), sum(S101), sum(S103), sum(S102) "
                       "FROM T105 WHERE ")
            + period.condition() + QStringLiteral(" GROUP BY SSN"),
        period.bounds());
    EmployeeWorkHours report;
    double running = 0;
    for (const DataTable::Row &row : table.array) {
        Line line{row[0].text() + QLatin1Char(' ') + row[1].text(),
                  row[2].text(),
                  ReportAmounts::amount(row[3]),
                  ReportAmounts::amount(row[4]),
                  ReportAmounts::amount(row[5]),
                  ReportAmounts::amount(row[6]),
                  ReportAmounts::amount(row[7]),
                  ReportAmounts::amount(row[8])};
        running += line.regularHours + line.overtimeHours + line.sickHours + line.vacationHours;
        line.runningHours = running;
        report.lines.push_back(line);
    }
    // Grouped by SSN, the lines are the distinct employees of the period.
    report.employeeCount = int(report.lines.size());
    return report;
}
