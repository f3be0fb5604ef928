#include "reports/DeferredSocialSecurity.h"

#include "reports/ReportAmounts.h"
#include "reports/ReportPeriod.h"
#include "store/ColumnSelection.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"

DeferredSocialSecurity DeferredSocialSecurity::read(const SQLiteDatabase &db)
{
    const QString column = reportDateColumnName();
    const QString range = column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?");
    using namespace PaycheckRow;
    const ColumnSelection<Column> selected(columnNames, {CheckNo, FName, MInit, LName, reportDatePosition(), deferamt});
    const DataTable table = db.query(QStringLiteral("SELECT ") + selected.list() + QStringLiteral(" FROM T105 WHERE ")
                                         + range + QStringLiteral(" AND deferamt <> 0 ORDER BY CheckNo"),
                                     {"2020-09-01 00:00:00", "2022-01-01 00:00:00"});
    DeferredSocialSecurity report;
    for (const DataTable::Row &row : table.array) {
        const auto text = [&](Column cell) { return selected.text(row, cell); };
        report.lines.push_back({text(CheckNo),
                                text(FName) + QLatin1Char(' ') + text(MInit) + QLatin1Char(' ') + text(LName),
                                text(reportDatePosition()), ReportAmounts::amount(selected.cell(row, deferamt))});
        report.total += report.lines.back().amount;
    }
    report.total = ReportAmounts::cents(report.total);
    const char *quarterStarts[] = {"2021-01-01 00:00:00", "2021-04-01 00:00:00", "2021-07-01 00:00:00",
                                   "2021-10-01 00:00:00", "2022-01-01 00:00:00"};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const DataTable sum = db.query(QStringLiteral("SELECT sum(deferamt) FROM T105 WHERE ") + range,
                                       {quarterStarts[quarter], quarterStarts[quarter + 1]});
        report.quarterPaybacks[quarter] = sum.rowCount() > 0 ? ReportAmounts::amount(sum.cell(0, 0)) : 0.0;
    }
    return report;
}
