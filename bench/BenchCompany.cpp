/*
 * Fills a company file with made-up employees and their weekly paychecks. The payroll calculation
 * runs once per employee; the calculated row is then saved repeatedly with new dates and check
 * numbers, which keeps filling cheap. Names, addresses and SSNs derive from the employee's index,
 * so every fill gives the same data.
 */
#include "BenchCompany.h"

#include "store/SQLiteTransaction.h"

namespace {

CompanyFile::EmployeeValues employeeValues(int employee)
{
    // Padded to four digits: employee 7 becomes "Worker 0007" at "0007 Mill Road".
    const QString number = QStringLiteral("%1").arg(employee, 4, 10, QLatin1Char('0'));
    return {{T103::F100, 25.0},
            {T103::F106, "Married"},
            {T103::WHState, "GA"},
            {T103::F110, "Single"},
            {T103::PTOAccRate, 0.02},
            {T103::PTOCapHours, 80},
            {T103::VacAccRate, 0.02},
            {T103::VacCapHours, 80},
            {T103::FName, QStringLiteral("Avery")},
            {T103::LName, QStringLiteral("Worker ") + number},
            {T103::Address1, number + QStringLiteral(" Mill Road")},
            {T103::City, QStringLiteral("Macon")},
            {T103::State, QStringLiteral("GA")},
            {T103::ZipCode, QStringLiteral("31201")}};
}

} // namespace

namespace BenchCompany {

QDateTime firstCheck()
{
    return {QDate(2023, 1, 1), QTime(12, 0)};
}

QString ssnOf(int employee)
{
    return QStringLiteral("900-%1").arg(employee, 6, 10, QLatin1Char('0'));
}

void fill(const CompanyFile &company, int employees, int paychecks)
{
    SQLiteTransaction transaction(company.db());
    for (int e = 0; e < employees; ++e) {
        const QString ssn = company.addEmployee(ssnOf(e), employeeValues(e));
        const auto period = CompanyFile::periodOf(firstCheck(), QStringLiteral("Weekly"), {{PaycheckRow::S100, 40}});
        DataTable::Row saved = company.calculate(company.workingRow(ssn, period), firstCheck());
        for (int p = 0; p < paychecks; ++p) {
            const QString date = firstCheck().addDays(7 * p).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Only the dates and the check number change between copies; amounts stay as
            // calculated.
            saved[PaycheckRow::DateEndPeriod] = Cell(date);
            saved[PaycheckRow::DateSubmitted] = Cell(date);
            // Numbers run on across employees: with 52 paychecks each, employee 0 gets 1 to 52 and
            // employee 1 starts at 53.
            saved[PaycheckRow::CheckNo] = Cell(qint64(e * paychecks + p + 1));
            company.savePaycheck(saved);
        }
    }
    transaction.commit();
}

} // namespace BenchCompany
