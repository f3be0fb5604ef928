#include "forms/941/Form941Calculation.h"

#include "forms/941/DailyLiabilities.h"
#include "forms/941/Form941AdjustmentRows.h"
#include "forms/941/Form941Paychecks.h"
#include "store/SQLiteDatabase.h"

#include <cstdlib>

namespace Form941Calculation {

namespace {

using FormCents::Cents;
using FormCents::times;

// Rates in ten-thousandths, as the 2023 form and its instructions give them.
constexpr int socialSecurityRate = 1240; // both shares, lines 5a and 5b
constexpr int leaveWagesRate = 620;      // lines 5a(i) and 5a(ii)
constexpr int employeeSocialSecurityRate = 620;
constexpr int medicareRate = 290; // both shares, line 5c
constexpr int employeeMedicareRate = 145;
constexpr int additionalMedicareRate = 90; // line 5d, the employee's alone
constexpr Cents lessThan2500 = 250000;

// Withholding each paycheck's social security, Medicare and Additional Medicare
// to the cent moves the employee share by at most half a cent each; the four
// lines of column 2 round once more.
Cents roundingLimit(int paychecks)
{
    return (3 * Cents(paychecks) + 1) / 2 + 2;
}

// Line 7 as the 2023 instructions define it: what was withheld from the
// employees less their share of column 2 of lines 5a to 5d, when rounding
// explains it.
void fractionsOfCents(Form941Figures &f, const Form941Paychecks::QuarterSums &sums)
{
    const Cents formShare = times(f.socialSecurityWages, employeeSocialSecurityRate) + f.sickLeaveTax + f.familyLeaveTax
        + times(f.tips, employeeSocialSecurityRate) + times(f.medicareWages, employeeMedicareRate)
        + f.additionalMedicareTax;
    const Cents difference = sums.socialSecurityTax + sums.medicareTax - formShare;
    if (std::llabs(difference) <= roundingLimit(sums.paychecks))
        f.computedFractionsOfCents = difference;
    else
        f.unexplainedDifference = difference;
}

void socialSecurityAndMedicare(Form941Figures &f, const Form941Paychecks::QuarterSums &sums)
{
    f.noSocialSecurityOrMedicare = sums.socialSecurityWages <= 0 && sums.medicareWages <= 0;
    if (f.noSocialSecurityOrMedicare)
        return;
    f.sickLeaveTax = times(f.sickLeaveWages, leaveWagesRate);
    f.familyLeaveTax = times(f.familyLeaveWages, leaveWagesRate);
    f.socialSecurityWages = sums.wagesWithTips - sums.tips - f.sickLeaveWages - f.familyLeaveWages;
    f.socialSecurityTax = times(f.socialSecurityWages, socialSecurityRate);
    f.tips = sums.tips;
    f.tipsTax = times(f.tips, socialSecurityRate);
    f.medicareWages = sums.medicareWages;
    f.medicareTax = times(f.medicareWages, medicareRate);
    f.additionalMedicareTax = times(f.additionalMedicareWages, additionalMedicareRate);
    f.line5e
        = f.socialSecurityTax + f.sickLeaveTax + f.familyLeaveTax + f.tipsTax + f.medicareTax + f.additionalMedicareTax;
}

void savedEntries(Form941Figures &f)
{
    if (!f.savedLines)
        return;
    const SavedLinesRow &row = *f.savedLines;
    f.sickLeaveWages = row.amount(T117::i5a1);
    f.familyLeaveWages = row.amount(T117::i5a2);
    f.line5f = row.amount(T117::i5f);
    // Lines 11c, 11e, 11f, 13b, 13d and 13f are reserved on the 2023 form: they add nothing.
    f.credit11a = row.amount(T117::i11a);
    f.credit11b = row.amount(T117::i11b);
    f.credit11d = row.amount(T117::i11d);
    f.deposits13a = row.amount(T117::i13a);
    f.credit13c = row.amount(T117::i13c);
    f.credit13e = row.amount(T117::i13e);
    f.applyToNextReturn = row.flag(T117::F9102);
    f.sendRefund = row.flag(T117::F9103);
}

void balance(Form941Figures &f)
{
    f.line11g = f.credit11a + f.credit11b + f.credit11d;
    // Line 12 can't be less than zero.
    f.creditsExceedTaxes = f.line11g > f.line10;
    f.line12 = std::max<Cents>(f.line10 - f.line11g, 0);
    f.line13g = f.deposits13a + f.credit13c + f.credit13e;
    if (f.line12 >= f.line13g)
        f.balanceDue = f.line12 - f.line13g;
    else
        f.overpayment = f.line13g - f.line12;
}

void liabilities(Form941Figures &f, const SQLiteDatabase &db, const std::vector<AdjustmentRow> &adjustments)
{
    f.days = DailyLiabilities::build(f.period, Form941Paychecks::dailyTaxes(db, f.period), adjustments);
    DailyLiabilities::reconcile(f.days, f.period, f.line10);
    DailyLiabilities::applyCredits(f.days, f.line11g);
    f.months = DailyLiabilities::months(f.days);
    f.monthsTotal = f.months[0] + f.months[1] + f.months[2];
    f.nextDayDepositDay = DailyLiabilities::nextDayDepositDay(f.days, f.period);
    if (f.nextDayDepositDay)
        f.depositSchedule = DepositSchedule::Semiweekly;
    else if (f.line12 < lessThan2500)
        f.depositSchedule = DepositSchedule::LessThan2500;
    else
        f.depositSchedule = DepositSchedule::Monthly;
}

// The quarter's figures by themselves, the earlier quarters of the year left out.
Form941Figures quarterFigures(const SQLiteDatabase &db, const Form941Period &period)
{
    Form941Figures f;
    f.period = period;
    f.savedLines = Form941SavedLines(db).row(period);
    savedEntries(f);

    const Form941Paychecks::QuarterSums sums = Form941Paychecks::quarterSums(db, period);
    f.employees = Form941Paychecks::employeesPaidFor(db, period.countDay());
    f.wages = sums.wages;
    f.incomeTax = sums.incomeTax;
    f.additionalMedicareWages = Form941Paychecks::additionalMedicareWages(db, period);
    socialSecurityAndMedicare(f, sums);
    f.line6 = f.incomeTax + f.line5e + f.line5f;
    fractionsOfCents(f, sums);

    // The automatic row holds what was computed last time; the new amount takes its place.
    std::vector<AdjustmentRow> entered;
    for (const AdjustmentRow &row : Form941AdjustmentRows(db).quarterRows(period)) {
        if (!row.isAutomatic())
            entered.push_back(row);
    }
    const AdjustmentTotals totals = Form941AdjustmentRows::totals(entered, period);
    f.fractionsOfCents = f.computedFractionsOfCents + totals.fractionsOfCents;
    f.sickPay = totals.sickPay;
    f.tipsAndLife = totals.tipsAndLife;
    f.line10 = f.line6 + f.adjustments();
    balance(f);
    liabilities(f, db, entered);
    return f;
}

// The next-day deposit day of the first earlier quarter of the year that has one.
std::optional<QDate> earlierNextDayDepositDay(const SQLiteDatabase &db, const Form941Period &period)
{
    for (int quarter = 1; quarter < period.quarter(); ++quarter) {
        if (const std::optional<QDate> day = quarterFigures(db, {period.year(), quarter}).nextDayDepositDay)
            return day;
    }
    return std::nullopt;
}

} // namespace

Form941Figures compute(const SQLiteDatabase &db, const Form941Period &period)
{
    Form941Figures f = quarterFigures(db, period);
    // Pub. 15, section 11: after a 100,000 day the employer is a semiweekly
    // depositor for the rest of the calendar year.
    if (!f.nextDayDepositDay)
        f.earlierNextDayDepositDay = earlierNextDayDepositDay(db, period);
    if (f.earlierNextDayDepositDay)
        f.depositSchedule = DepositSchedule::Semiweekly;
    return f;
}

Result run(const SQLiteDatabase &db, const Form941Period &period, const QString &companyState)
{
    Result result;
    const auto storeFailed = [&](const SQLiteError &error) {
        result.storeFailure = Form941Notice{
            QStringLiteral("Not stored"),
            QStringLiteral("Quarter %1 of %2 could not be stored: %3. The lines shown are computed all the same.")
                .arg(period.quarterText(), period.yearText(), error.message())};
    };
    try {
        Form941SavedLines(db).ensureRow(period, companyState);
    } catch (const SQLiteError &error) {
        storeFailed(error);
    }
    result.figures = compute(db, period);
    if (result.storeFailure)
        return result;
    try {
        Form941AdjustmentRows(db).storeFractionsOfCents(period, result.figures.computedFractionsOfCents);
    } catch (const SQLiteError &error) {
        storeFailed(error);
    }
    return result;
}

} // namespace Form941Calculation
