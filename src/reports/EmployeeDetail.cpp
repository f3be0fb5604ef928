#include "reports/EmployeeDetail.h"

#include "platform/DatePattern.h"
#include "reports/ReportAmounts.h"
#include "store/SQLiteDatabase.h"

namespace {

const QString paychecksSelect = QStringLiteral(
    "SELECT CheckNo AS CheckNo0, S122 AS S1221, DateStartPeriod AS DateStartPeriod2, DateEndPeriod AS DateEndPeriod3, "
    "DateSubmitted AS DateSubmitted4, FName AS FName5, LName AS LName6 FROM T105 WHERE ");

// The day and the blank after it, as the report prints a date.
QString dayOf(const QString &dateTime)
{
    return dateTime.left(DatePattern::storedDayLength + 1);
}

} // namespace

EmployeeDetail EmployeeDetail::read(const SQLiteDatabase &db, const ReportPeriod &period,
                                    const std::optional<QString> &ssn)
{
    QString condition = period.condition();
    SqlParams values = period.bounds();
    if (ssn) {
        condition += QStringLiteral(" AND SSN = ?");
        values.emplace_back(*ssn);
    }
    EmployeeDetail detail;
    detail.totals = EmployeeTotals::read(db, condition, values);
    const DataTable paychecks = db.query(paychecksSelect + condition, values);
    for (const DataTable::Row &row : paychecks.array) {
        detail.paychecks.push_back({row[0].text(), row[5].text() + QLatin1Char(' ') + row[6].text(),
                                    ReportAmounts::amount(row[1]), dayOf(row[2].text()), dayOf(row[3].text()),
                                    dayOf(row[4].text())});
        detail.netPayTotal += detail.paychecks.back().netPay;
    }
    detail.netPayTotal = ReportAmounts::cents(detail.netPayTotal);
    return detail;
}
