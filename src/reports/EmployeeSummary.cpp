#include "reports/EmployeeSummary.h"

#include "reports/ReportAmounts.h"
#include "store/SQLiteDatabase.h"

EmployeeSummary EmployeeSummary::read(const SQLiteDatabase &db, const ReportPeriod &period)
{
    const DataTable table = db.query(
        QStringLiteral("SELECT sum(S118) AS GrossPay0, sum(S122) AS NetPay1, FName AS FName2, LName AS LName3, "
                       "SSN AS SSN4, sum(S114) AS fedunemploymenttax5, sum(S115) AS stateunemploymenttax6 "
                       "FROM T105 WHERE ")
            + period.condition() + QStringLiteral(" GROUP BY SSN, FName, LName"),
        period.bounds());
    EmployeeSummary summary;
    for (const DataTable::Row &row : table.array) {
        const Line line{row[2].text(),
                        row[3].text(),
                        row[4].text(),
                        ReportAmounts::amount(row[0]),
                        ReportAmounts::amount(row[1]),
                        ReportAmounts::amount(row[5]),
                        ReportAmounts::amount(row[6])};
        summary.lines.push_back(line);
        summary.total.grossPay += line.grossPay;
        summary.total.netPay += line.netPay;
        summary.total.futa += line.futa;
        summary.total.suta += line.suta;
    }
    for (double *total : {&summary.total.grossPay, &summary.total.netPay, &summary.total.futa, &summary.total.suta})
        *total = ReportAmounts::cents(*total);
    return summary;
}
