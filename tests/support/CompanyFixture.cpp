#include "support/CompanyFixture.h"
#include "store/CompanyConnections.h"

#include "paycheck/LastPaycheckDates.h"
#include "platform/Clock.h"
#include "store/Globals.h"
#include "support/PreparedCompanyFile.h"

void CompanyFixture::SetUp()
{
    resetGlobals();
    CompanyConnections::select({home.documents(), QStringLiteral("Paychecks.dat")});
    LastPaycheckDates::reset();
    Clock::set(QDateTime(QDate(2023, 3, 15), QTime(15, 20, 31)));
    ASSERT_FALSE(PreparedCompanyFile::path().isEmpty());
    ASSERT_TRUE(PreparedCompanyFile::copyTo(path()));
    db = SQLiteDatabase::open(path());
}

void CompanyFixture::TearDown()
{
    db.reset();
    Clock::reset();
}

QString CompanyFixture::path() const
{
    return CompanyConnections::path();
}

QString CompanyFixture::nextNumber() const
{
    return query(QStringLiteral("SELECT currentCheckNo FROM T100")).cell(0, 0).text();
}

void CompanyFixture::run(const QString &sql, const SqlParams &values) const
{
    db->execute(sql, values);
}

DataTable CompanyFixture::query(const QString &sql, const SqlParams &values) const
{
    return db->query(sql, values);
}

void insertEmployee(const SQLiteDatabase &db, const EmployeeRecord &e)
{
    db.execute(QStringLiteral(
                   "INSERT INTO T103 (LName, FName, MInit, SSN, State, F100, F101, F102, F103, F104, F105, F106, F107, "
                   "F109, F110, F111, F112, F113, F114, F115, F116, F117, F118, F119, F120, F121, F122, "
                   "F1231, F1232, F1233, F1234, F1235, F1236, F1237, F124, F125, SickRate, VacationRate, "
                   "PTOAccRate, VacAccRate, PTOCapHours, VacCapHours, Step2c, Step3, Step4a, pre2019w4, Step4b, "
                   "WHState, deferamt, allowance3) "
                   "VALUES (?, ?, '', ?, ?, ?, ?, ?, 0, 0, 0, ?, 0, '', 'Single', 'Resident', 0, 0, "
                   "1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, 25, 22, 0, 0, 0, 0, "
                   "0, 0, 0, 0, 0, ?, 0, 0)"),
               {e.lastName, e.firstName, e.ssn, e.withholdingState, e.hourlyRate, e.overtimeRate, e.annualSalary,
                e.filingStatus, e.terminated ? 1 : 0, e.salaried ? 1 : 0, e.withholdingState});
}

void CompanyFixture::addEmployee(const EmployeeRecord &employee) const
{
    insertEmployee(*db, employee);
}

void CompanyFixture::setPayFrequency(const QString &frequency) const
{
    run(QStringLiteral("UPDATE T101 SET S127 = ?"), {frequency});
}

void CompanyFixture::enableDeduction(int id, bool taxable, bool ficaTaxable, bool percentage, double annualLimit) const
{
    run(QStringLiteral("UPDATE T102 SET Enabled = 1, Taxable = ?, FICATaxable = ?, PctofIncome = ?, "
                       "AnnualLimit = ? WHERE ID = ?"),
        {taxable ? 1 : 0, ficaTaxable ? 1 : 0, percentage ? 1 : 0, annualLimit, id});
}
