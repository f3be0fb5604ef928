/*
 * Sums the matching paychecks in a single row and sorts those sums into captioned slots according
 * to the company's setup. The enum, the select list and wageKindSums must agree, since the sums
 * are read by position and not by name.
 */
#include "reports/EmployeeTotals.h"

#include "reports/ReportAmounts.h"
#include "reports/ReportPeriod.h"
#include "reports/ReportSetup.h"
#include "store/SQLiteDatabase.h"

#include <initializer_list>

namespace {

// Positions of the sums row.
enum SumColumn {
    Salary,
    Hourly,
    Overtime,
    Vacation,
    Sick,
    PayItem1,
    // Pay items 1 to 5 take positions 5 to 9, so the gross pay follows at 10.
    GrossPay = 10,
    Deduction1 = 11,
    FederalTax = 18,
    // One past the local tax at 22; also the length of the empty row used when the query returns
    // none.
    SumCount = 23
};

// The sum that goes with each wage kind of T201 rows 2 to 9: overtime, sick,
// vacation (sick is row 3 and vacation row 4), then pay items 1 to 5.
constexpr int wageKindSums[]
    = {Overtime, Sick, Vacation, PayItem1, PayItem1 + 1, PayItem1 + 2, PayItem1 + 3, PayItem1 + 4};

// The aliases end in their position (udedu111 is 11). The text ends in WHERE, so the caller's
// condition cannot be empty.
const QString sumsSelect = QStringLiteral(
    "SELECT sum(S104) AS Salary0, sum(S105) AS Hourly1, sum(S106) AS Overtime2, sum(S107) AS Vacation3, "
    "sum(S108) AS Sick4, sum(S1261) AS upay15, sum(S1262) AS upay26, sum(S1263) AS upay37, sum(S1264) AS upay48, "
    "sum(S1265) AS upay59, sum(S118) AS paytotal10, sum(S1241) AS udedu111, sum(S1242) AS udedu212, "
    "sum(S1243) AS udedu313, sum(S1244) AS udedu414, sum(S1245) AS udedu515, sum(S1246) AS udedu616, "
    "sum(S1247) AS udedu717, sum(S111) AS fedtax18, sum(S109) AS socialtax19, sum(S110) AS medtax20, "
    "sum(S112) AS statetax21, sum(S113) AS localtax22 FROM T105 WHERE ");

} // namespace

EmployeeTotals EmployeeTotals::read(const SQLiteDatabase &db, const QString &condition, const SqlParams &values)
{
    const DataTable table = db.query(sumsSelect + condition, values);
    const DataTable::Row sums = table.rowCount() > 0 ? table.array.front() : DataTable::Row(SumCount);
    const auto sum = [&sums](int position) { return ReportAmounts::amount(sums[position]); };
    const ReportSetup setup = ReportSetup::read(db);

    EmployeeTotals totals;
    totals.salary = sum(Salary);
    totals.hourlyPay = sum(Hourly);
    // Kind 0 has no entry in wageKindSums, hence the start at 1 and the shift by one: kind 2 reads
    // entry 1, the sick pay.
    for (int kind = 1; kind < int(setup.wageKinds.size()); ++kind)
        if (setup.wageKinds[kind].enabled)
            totals.wageSlots.push_back({setup.wageKinds[kind].description, sum(wageKindSums[kind - 1])});
    // This is the paychecks' own gross pay sum, not the sum of the slots above, so disabling a
    // wage kind does not lower it.
    totals.wageSlots.push_back({QStringLiteral("Total"), sum(GrossPay)});
    for (int deduction = 0; deduction < int(setup.deductions.size()); ++deduction) {
        if (!setup.deductions[deduction].enabled)
            continue;
        // The sum goes by the deduction's own number, the slot by what is enabled: with only 1 and
        // 3 enabled, positions 11 and 13 fill the first two slots. Disabled deductions are left
        // out of the total too.
        totals.deductionSlots.push_back({setup.deductions[deduction].description, sum(Deduction1 + deduction)});
        totals.deductionTotal += totals.deductionSlots.back().amount;
    }
    for (int tax = 0; tax < int(totals.taxes.size()); ++tax) {
        totals.taxes[tax] = sum(FederalTax + tax);
        totals.taxTotal += totals.taxes[tax];
    }
    for (double *total : {&totals.deductionTotal, &totals.taxTotal})
        *total = ReportAmounts::cents(*total);
    return totals;
}

EmployeeTotals EmployeeTotals::ofYear(const SQLiteDatabase &db, const QString &year, const QString &ssn)
{
    // The values bind in the order of the placeholders, the year before the SSN.
    return read(db, yearCondition() + QStringLiteral(" AND SSN = ?"), {year, ssn});
}
