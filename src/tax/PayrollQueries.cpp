/*
 * Builds the SQL behind the year-to-date figures and runs it on the connection the caller passes
 * in. Column names and conditions chosen from fixed texts are spliced into the statement, while
 * SSN, year and dates are bound to the ? marks in order of appearance. Stored dates are compared
 * as text, which works because dateText writes the largest unit first at a fixed width. Callers
 * read results by position, so the select lists must stay in step with the enums in the header.
 */
#include "tax/PayrollQueries.h"

#include "store/Globals.h"

namespace {

DataTable companyQuery(const SQLiteDatabase *db, const QString &sql, const SqlParams &parameters)
{
    return db ? db->query(sql, parameters) : DataTable();
}

// The order here is the order of SumsColumn after TaxYear0: S118 is summed twice because SGI1 and
// SGI2 each hold a position, and removing one would shift every later sum by one.
const QString sumsColumns
    = QStringLiteral("Sum(S118) AS SGI1, Sum(S118) AS SGI2, Sum(S119) AS SGTI3, Sum(S120) AS SGFTI4, "
                     "Sum(S121) AS SGSI5, Sum(S104) AS SPS6, Sum(S105) AS SPR7, Sum(S106) AS SPO8, "
                     "Sum(S107) AS SPV9, Sum(S108) AS SPSK10, Sum(S110) AS SMT11, Sum(S114) AS SFU12, "
                     "Sum(S115) AS SSU13, Sum(S109) AS SST14, Sum(S111) AS SIT15, Sum(S112) AS SSIT16, "
                     "Sum(S113) AS SLIT17, Sum(EmployerSocialSecurity) AS SESS18, Sum(EmployerMedicare) AS SEM19, "
                     "Sum(S1241) AS SU1V20, Sum(S1242) AS SU2V21, Sum(S1243) AS SU3V22, Sum(S1244) AS SU4V23, "
                     "Sum(S1245) AS SU5V24, Sum(s1246) AS SU6V25, Sum(s1247) AS SU7V26, "
                     "Sum(S1261) AS SUP1V27, Sum(S1262) AS SUP2V28, Sum(S1263) AS SUP3V29, Sum(S1264) AS SUP4V30, "
                     "Sum(S1265) AS SUP5V31, Sum(S122) AS SumOfNetIncome32, Sum(PTOAcchours) AS SumOfPTO33, "
                     "Sum(VacAccHours) AS SumOfVac34");

} // namespace

namespace PayrollQueries {

QString dateText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

DataTable payrollSums(const SQLiteDatabase *db, const QString &ssn, const QDateTime &through, qint64 year,
                      const QString &leaveOutPeriodEnd, SumsDate by)
{
    // One of the two fixed column names.
    const QString column = by == SumsDate::PayDate ? QStringLiteral("DateSubmitted") : reportDateColumnName();
    // Both markers are filled in a single arg call, and Qt leaves %Y alone because it isn't a
    // numbered marker. strftime returns text, so the year is bound as text too; SQLite would never
    // find it equal to an integer.
    QString sql = QStringLiteral("SELECT strftime('%Y', %1) AS TaxYear0, %2 FROM T105 "
                                 "WHERE %1 <= ? AND strftime('%Y', %1) = ? AND SSN = ?")
                      .arg(column, sumsColumns);
    SqlParams parameters{dateText(through), QString::number(year), ssn};
    if (!leaveOutPeriodEnd.isEmpty()) {
        // IS NOT matters when no saved paycheck has that end day: the subquery is then NULL and
        // rows with an Id stay in, whereas <> would drop them all.
        sql += QStringLiteral(" AND Id IS NOT (SELECT Id FROM T105 WHERE SSN = ? "
                              "AND strftime('%Y%m%d', DateEndPeriod) = strftime('%Y%m%d', ?) "
                              "ORDER BY DateEndPeriod LIMIT 1)");
        parameters.push_back(ssn);
        parameters.push_back(leaveOutPeriodEnd);
    }
    return companyQuery(db, sql, parameters);
}

DataTable journalHours(const SQLiteDatabase *db, const QString &ssn, qint64 year, bool added)
{
    // Entries of zero hours fall in neither group. Through GROUP BY, a year without matching
    // entries gives no rows, unlike payrollSums.
    const QString sign = added ? QStringLiteral("Hours > 0") : QStringLiteral("Hours < 0");
    return companyQuery(db,
                        QStringLiteral("SELECT strftime('%Y', Date) AS TaxYear0, Sum(Hours) AS TotalHours1, Type "
                                       "FROM AccrualTimeJournal WHERE strftime('%Y', Date) = ? AND SSN = ? "
                                       "AND %1 GROUP BY Type")
                            .arg(sign),
                        {QString::number(year), ssn});
}

DataTable deductionSettings(const SQLiteDatabase *db)
{
    return companyQuery(db, QStringLiteral("SELECT * FROM T102"), {});
}

DataTable deductionSetting(const SQLiteDatabase *db, int id)
{
    return companyQuery(db, QStringLiteral("SELECT * FROM T102 WHERE ID = ?"), {id});
}

DataTable deferredTotal(const SQLiteDatabase *db, const QString &ssn)
{
    const QString column = reportDateColumnName();
    // Without GROUP BY the sum comes back as one row even when no paycheck matches, with NULL in
    // both columns.
    return companyQuery(db,
                        QStringLiteral("SELECT SSN, Sum(deferamt) AS defertotal FROM T105 "
                                       "WHERE %1 >= ? AND %1 <= ? AND SSN = ?")
                            .arg(column),
                        {QStringLiteral("2020-09-01 00:00:00"), QStringLiteral("2021-12-31 00:00:00"), ssn});
}

DataTable tips(const SQLiteDatabase *db, const QString &ssn, qint64 year)
{
    const QString column = reportDateColumnName();
    return companyQuery(db,
                        QStringLiteral("SELECT strftime('%Y', %1) AS TaxYear0, SSN, Sum(S121) AS SGSI, "
                                       "Sum(S1263) AS tips FROM T105 WHERE strftime('%Y', %1) = ? AND SSN = ?")
                            .arg(column),
                        {QString::number(year), ssn});
}

} // namespace PayrollQueries
