#include "reports/EmployeeDetail.h"

#include "platform/DatePattern.h"
#include "reports/ReportAmounts.h"
#include "store/ColumnSelection.h"
#include "store/SQLiteDatabase.h"

namespace {

using namespace PaycheckRow;

const ColumnSelection<Column>
    paycheckColumns(columnNames, {CheckNo, NetPay, DateStartPeriod, DateEndPeriod, DateSubmitted, FName, LName});

// The day and the blank after it, as the report prints a date.
QString dayOf(const QString &dateTime)
{
    return dateTime.left(DatePattern::storedDayLength + 1);
}

} // namespace

EmployeeDetail EmployeeDetail::read(const SQLiteDatabase &db, const ReportPeriod &period,
                                    const std::optional<QString> &ssn)
{
    const auto [condition, values] = period.paychecksOf(ssn);
    EmployeeDetail detail;
    detail.totals = EmployeeTotals::read(db, condition, values);
    const DataTable paychecks = db.query(
        QStringLiteral("SELECT ") + paycheckColumns.list() + QStringLiteral(" FROM T105 WHERE ") + condition, values);
    for (const DataTable::Row &row : paychecks.array) {
        const auto text = [&row](Column column) { return paycheckColumns.text(row, column); };
        detail.paychecks.push_back({text(CheckNo), text(FName) + QLatin1Char(' ') + text(LName),
                                    ReportAmounts::amount(paycheckColumns.cell(row, NetPay)),
                                    dayOf(text(DateStartPeriod)), dayOf(text(DateEndPeriod)),
                                    dayOf(text(DateSubmitted))});
        detail.netPayTotal += detail.paychecks.back().netPay;
    }
    detail.netPayTotal = ReportAmounts::cents(detail.netPayTotal);
    return detail;
}
