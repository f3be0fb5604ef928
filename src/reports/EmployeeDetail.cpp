#include "reports/EmployeeDetail.h"

#include "reports/ReportAmounts.h"
#include "reports/ReportSetup.h"
#include "store/SQLiteDatabase.h"

namespace {

// Positions of the sums row.
enum SumColumn { Salary, Hourly, Overtime, Vacation, Sick, PayItem1, GrossPay = 10, Deduction1 = 11, FederalTax = 18 };

// The sum that goes with each wage kind of T201 rows 2 to 9: overtime, sick,
// vacation (sick is row 3 and vacation row 4), then pay items 1 to 5.
constexpr int wageKindSums[] = {Overtime, Sick, Vacation, PayItem1, PayItem1 + 1, PayItem1 + 2, PayItem1 + 3,
                                PayItem1 + 4};

const QString sumsSelect = QStringLiteral(
    "SELECT sum(S104) AS Salary0, sum(S105) AS Hourly1, sum(S106) AS Overtime2, sum(S107) AS Vacation3, "
    "sum(S108) AS Sick4, sum(S1261) AS upay15, sum(S1262) AS upay26, sum(S1263) AS upay37, sum(S1264) AS upay48, "
    "sum(S1265) AS upay59, sum(S118) AS paytotal10, sum(S1241) AS udedu111, sum(S1242) AS udedu212, "
    "sum(S1243) AS udedu313, sum(S1244) AS udedu414, sum(S1245) AS udedu515, sum(S1246) AS udedu616, "
    "sum(S1247) AS udedu717, sum(S111) AS fedtax18, sum(S109) AS socialtax19, sum(S110) AS medtax20, "
    "sum(S112) AS statetax21, sum(S113) AS localtax22 FROM T105 WHERE ");

const QString paychecksSelect = QStringLiteral(
    "SELECT CheckNo AS CheckNo0, S122 AS S1221, DateStartPeriod AS DateStartPeriod2, DateEndPeriod AS DateEndPeriod3, "
    "DateSubmitted AS DateSubmitted4, FName AS FName5, LName AS LName6 FROM T105 WHERE ");

QString dayOf(const QString &dateTime)
{
    return dateTime.left(11);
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
    const DataTable sumsTable = db.query(sumsSelect + condition, values);
    const DataTable::Row sums = sumsTable.rowCount() > 0 ? sumsTable.array.front() : DataTable::Row(23);
    const auto sum = [&sums](int position) { return ReportAmounts::amount(sums[position]); };
    const ReportSetup setup = ReportSetup::read(db);

    EmployeeDetail detail;
    detail.salary = sum(Salary);
    detail.hourlyPay = sum(Hourly);
    for (int kind = 1; kind < int(setup.wageKinds.size()); ++kind)
        if (setup.wageKinds[kind].enabled)
            detail.wageSlots.push_back({setup.wageKinds[kind].description, sum(wageKindSums[kind - 1])});
    detail.wageSlots.push_back({QStringLiteral("Total"), sum(GrossPay)});
    for (int deduction = 0; deduction < int(setup.deductions.size()); ++deduction) {
        if (!setup.deductions[deduction].enabled)
            continue;
        detail.deductionSlots.push_back({setup.deductions[deduction].description, sum(Deduction1 + deduction)});
        detail.deductionTotal += detail.deductionSlots.back().amount;
    }
    for (int tax = 0; tax < int(detail.taxes.size()); ++tax) {
        detail.taxes[tax] = sum(FederalTax + tax);
        detail.taxTotal += detail.taxes[tax];
    }

    const DataTable paychecks = db.query(paychecksSelect + condition, values);
    for (const DataTable::Row &row : paychecks.array) {
        detail.paychecks.push_back({row[0].text(), row[5].text() + QLatin1Char(' ') + row[6].text(),
                                    ReportAmounts::amount(row[1]), dayOf(row[2].text()), dayOf(row[3].text()),
                                    dayOf(row[4].text())});
        detail.netPayTotal += detail.paychecks.back().netPay;
    }
    for (double *total : {&detail.deductionTotal, &detail.taxTotal, &detail.netPayTotal})
        *total = ReportAmounts::cents(*total);
    return detail;
}
