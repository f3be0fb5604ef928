#include "reports/PaidTimeOff.h"

#include "platform/Clock.h"
#include "reports/ReportAmounts.h"
#include "reports/ReportPeriod.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"
#include "tax/PayrollCalcs.h"

namespace {

// The cells of a row of movementsSelect, in its order.
enum MovementCell { DateCell, SsnCell, NameCell, HoursCell, DescriptionCell };

// Two equal rows are two real movements: the parts are joined with UNION ALL.
QString movementsSelect(PaidTimeOff::Kind kind)
{
    const QString hoursColumn
        = kind == PaidTimeOff::Kind::PaidTimeOff ? QStringLiteral("PTOAccHours") : QStringLiteral("VacAccHours");
    return QStringLiteral("SELECT Date, SSN, EmployeeName, Hours, 'Manual Adjustment' AS Desc FROM AccrualTimeJournal "
                          "WHERE SSN = ? AND strftime('%Y', Date) = ? AND Type = ? "
                          "UNION ALL SELECT ")
        + reportDateColumnName() + QStringLiteral(" AS Date, SSN, ifnull(FName, '') || ' ' || ifnull(LName, ''), ")
        + hoursColumn + QStringLiteral(" AS Hours, 'Accrual' AS Desc FROM T105 WHERE SSN = ? AND ") + yearCondition()
        + QStringLiteral(" ORDER BY Date");
}

// A journal entry keeps the entry window's title of the employee, the SSN in
// parentheses after the name; its row names the employee as a paycheck's does.
QString nameWithoutSsn(const QString &name, const QString &ssn)
{
    const QString ssnSuffix = QLatin1Char('(') + ssn + QLatin1Char(')');
    if (!name.endsWith(ssnSuffix))
        return name;
    QString bare = name.chopped(ssnSuffix.size());
    while (bare.endsWith(QLatin1Char(' ')))
        bare.chop(1);
    return bare;
}

} // namespace

PaidTimeOff PaidTimeOff::read(const SQLiteDatabase &db, const QString &ssn, int year, Kind kind)
{
    const QString yearText = QString::number(year);
    const int journalType = kind == Kind::PaidTimeOff ? 1 : 2;
    const DataTable movements = db.query(movementsSelect(kind), {ssn, yearText, journalType, ssn, yearText});
    PaidTimeOff report;
    for (const DataTable::Row &row : movements.array) {
        report.lines.push_back({nameWithoutSsn(row[NameCell].text(), ssn), row[DateCell].text(),
                                row[DescriptionCell].text(), ReportAmounts::amount(row[HoursCell])});
        report.totalHours += report.lines.back().hours;
    }
    report.totalHours = ReportAmounts::cents(report.totalHours);

    // The year-to-date hours need no tax tables.
    PayrollCalcs calcs(&db, nullptr);
    calcs.mstrSSN = ssn;
    calcs.mYTDDate = Clock::now().addDays(1);
    calcs.mYTDYear = year;
    calcs.mdtPayrollSumsYTD = calcs.queryPayrollSumsYTD();
    calcs.mdtAccuraHoursYTD = calcs.queryAccrualHoursAddedYTD();
    calcs.mdtAccuraHoursUsedYTD = calcs.queryAccrualHoursUsedYTD();
    report.ptoAccrued = calcs.ptoHoursAccruedYTD();
    report.ptoBalance = report.ptoAccrued + calcs.ptoHoursUsedYTD();
    report.vacationAccrued = calcs.vacationHoursAccruedYTD();
    report.vacationBalance = report.vacationAccrued + calcs.vacationHoursUsedYTD();
    return report;
}
