/*
 * Sums the matching paychecks by position in one query and takes the tips from a second one over
 * the same condition. Both entry points, by period and by year, only build the condition and its
 * values and leave the work to read.
 */
#include "reports/EmployerTotals.h"

#include "reports/ReportAmounts.h"
#include "reports/ReportPeriod.h"
#include "store/SQLiteDatabase.h"

namespace {

// The order here is what read relies on: S121 comes before S120, so position 2 is the social
// security wages and 3 the Medicare wages.
const QString sumsSelect = QStringLiteral(
    "SELECT count(DISTINCT SSN), sum(S119), sum(S121), sum(S120), sum(S111), sum(S109), sum(S110), sum(S112), "
    "sum(S113), sum(EmployerSocialSecurity), sum(EmployerMedicare), sum(S114), sum(S115), sum(S1241), sum(S1242), "
    "sum(S1243), sum(S1244), sum(S1245), sum(S1246), sum(S1247) FROM T105 WHERE ");
constexpr int sumCount = 20;
// The seven deductions take positions 13 to 19, the last of the 20.
constexpr int firstDeduction = 13;

} // namespace

EmployerTotals EmployerTotals::read(const SQLiteDatabase &db, const QString &condition, const SqlParams &values)
{
    const DataTable table = db.query(sumsSelect + condition, values);
    const DataTable::Row sums = table.rowCount() > 0 ? table.array.front() : DataTable::Row(sumCount);
    const auto sum = [&sums](int position) { return ReportAmounts::amount(sums[position]); };
    // The brackets keep the added test applied to the whole condition even if it contains an OR.
    // Only paychecks with a positive S121 count towards the tips.
    const DataTable tipsTable = db.query(
        QStringLiteral("SELECT sum(S1263) FROM T105 WHERE (") + condition + QStringLiteral(") AND S121 > 0"), values);
    const double tips = tipsTable.rowCount() > 0 ? ReportAmounts::amount(tipsTable.cell(0, 0)) : 0.0;

    EmployerTotals totals;
    // The count is of distinct SSNs, so an employee with several paychecks counts once.
    totals.employeeCount = int(sums[0].toInteger());
    totals.taxableIncome = sum(1);
    // The tips are taken out of the S121 sum and shown on their own: a sum of 5000 with tips of
    // 300 gives wages of 4700.
    totals.socialSecurityWages = ReportAmounts::cents(sum(2) - tips);
    totals.socialSecurityTips = tips;
    totals.medicareWages = sum(3);
    totals.federalTax = sum(4);
    totals.employeeSocialSecurity = sum(5);
    totals.employeeMedicare = sum(6);
    totals.stateTax = sum(7);
    totals.localTax = sum(8);
    totals.employerSocialSecurity = sum(9);
    totals.employerMedicare = sum(10);
    totals.futa = sum(11);
    totals.suta = sum(12);
    for (int deduction = 0; deduction < int(totals.deductions.size()); ++deduction)
        totals.deductions[deduction] = sum(firstDeduction + deduction);
    return totals;
}

EmployerTotals EmployerTotals::ofPeriod(const SQLiteDatabase &db, const ReportPeriod &period,
                                        const std::optional<QString> &state)
{
    // The condition and its values belong together, as the values bind to its placeholders in
    // order.
    const auto [condition, values] = period.paychecksWhere("WHState", state);
    return read(db, condition, values);
}

EmployerTotals EmployerTotals::ofYear(const SQLiteDatabase &db, const QString &year)
{
    return read(db, yearCondition(), {year});
}
