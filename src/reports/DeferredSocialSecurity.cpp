#include "reports/DeferredSocialSecurity.h"

#include "reports/ReportAmounts.h"
#include "reports/ReportPeriod.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"

DeferredSocialSecurity DeferredSocialSecurity::read(const SQLiteDatabase &db)
{
    const QString column = reportDateColumnName();
    const QString range = column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?");
    const DataTable table = db.query(QStringLiteral("SELECT CheckNo, ifnull(FName, '') || ' ' || ifnull(MInit, '') || ' ' || ifnull(LName, ''), ") + column
                                         + QStringLiteral(", deferamt FROM T105 WHERE ") + range
                                         + QStringLiteral(" AND deferamt <> 0 ORDER BY CheckNo"),
                                     {"2020-09-01 00:00:00", "2022-01-01 00:00:00"});
    DeferredSocialSecurity report;
    for (const DataTable::Row &row : table.array) {
        report.lines.push_back({row[0].text(), row[1].text(), row[2].text(), ReportAmounts::amount(row[3])});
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
