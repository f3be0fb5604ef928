#include "forms/941/Form941Paychecks.h"

#include "platform/DatePattern.h"
#include "store/SQLiteDatabase.h"

namespace Form941Paychecks {

namespace {

constexpr Cents additionalMedicareThreshold = 20000000; // 200,000.00

SqlParams quarterBounds(const Form941Period &period)
{
    return {period.startBound(), period.endBound()};
}

Cents cents(const DataTable &table, int column)
{
    return table.rowCount() > 0 ? FormCents::fromCell(table.cell(0, column)) : 0;
}

} // namespace

QuarterSums quarterSums(const SQLiteDatabase &db, const Form941Period &period)
{
    const DataTable sums = db.query(
        QStringLiteral("SELECT total(S119), total(S121), total(S120), total(S111), total(S109), total(S110), "
                       "total(EmployerSocialSecurity), total(EmployerMedicare), count(*) "
                       "FROM T105 WHERE DateSubmitted >= ? AND DateSubmitted < ?"),
        quarterBounds(period));
    const DataTable tips = db.query(QStringLiteral("SELECT total(S121), total(S1263) FROM T105 "
                                                   "WHERE DateSubmitted >= ? AND DateSubmitted < ? AND S121 > 0"),
                                    quarterBounds(period));
    QuarterSums result;
    result.wages = cents(sums, 0);
    result.socialSecurityWages = cents(sums, 1);
    result.medicareWages = cents(sums, 2);
    result.incomeTax = cents(sums, 3);
    result.socialSecurityTax = cents(sums, 4);
    result.medicareTax = cents(sums, 5);
    result.employerSocialSecurity = cents(sums, 6);
    result.employerMedicare = cents(sums, 7);
    result.paychecks = sums.rowCount() > 0 ? int(sums.cell(0, 8).toInteger()) : 0;
    result.wagesWithTips = cents(tips, 0);
    result.tips = cents(tips, 1);
    return result;
}

int employeesPaidFor(const SQLiteDatabase &db, const QDate &day)
{
    // A period starts on the day or before when it starts before the next day.
    const DataTable count = db.query(
        QStringLiteral("SELECT count(DISTINCT SSN) FROM T105 WHERE DateStartPeriod < ? AND DateEndPeriod >= ? "
                       "AND S118 > 0"),
        {DatePattern::dayBound(day.addDays(1)), DatePattern::dayBound(day)});
    return count.rowCount() > 0 ? int(count.cell(0, 0).toInteger()) : 0;
}

Cents additionalMedicareWages(const SQLiteDatabase &db, const Form941Period &period)
{
    // Per employee: the Medicare wages of the year before the quarter, and within it.
    const DataTable wages
        = db.query(QStringLiteral("SELECT SSN, total(CASE WHEN DateSubmitted < ? THEN S120 ELSE 0 END), "
                                  "total(CASE WHEN DateSubmitted >= ? THEN S120 ELSE 0 END) "
                                  "FROM T105 WHERE DateSubmitted >= ? AND DateSubmitted < ? GROUP BY SSN"),
                   {period.startBound(), period.startBound(), period.yearStartBound(), period.endBound()});
    Cents excess = 0;
    for (const DataTable::Row &row : wages.array) {
        const Cents before = FormCents::fromCell(row.at(1));
        const Cents within = FormCents::fromCell(row.at(2));
        if (before > additionalMedicareThreshold)
            excess += within;
        else if (before + within > additionalMedicareThreshold)
            excess += before + within - additionalMedicareThreshold;
    }
    return excess;
}

std::vector<DayTaxes> dailyTaxes(const SQLiteDatabase &db, const Form941Period &period)
{
    const DataTable days = db.query(
        QStringLiteral("SELECT min(DateSubmitted), total(S111), total(S109), total(EmployerSocialSecurity), "
                       "total(S110), total(EmployerMedicare) FROM T105 WHERE DateSubmitted >= ? AND DateSubmitted < ? "
                       "GROUP BY strftime('%Y%m%d', DateSubmitted) ORDER BY min(DateSubmitted)"),
        quarterBounds(period));
    std::vector<DayTaxes> result;
    for (const DataTable::Row &row : days.array) {
        const QDate day = DatePattern::parseStored(row.at(0).text()).date();
        if (!day.isValid())
            continue; // a date the stored-date reader cannot read has no day on Schedule B
        Cents taxes = 0;
        for (int column = 1; column <= 5; ++column)
            taxes += FormCents::fromCell(row.at(column));
        result.push_back({day, taxes});
    }
    return result;
}

} // namespace Form941Paychecks
