/*
 * Checks employee deletion, the SSN lookups and the employee list against the database behind db.
 * The deletion tests put in employees and paychecks, call removeEmployee with an EID and an SSN,
 * then count what is left with plain SQL, so the outcome is not judged by the code under test.
 */
#include "employees/EmployeeDirectory.h"

#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "support/CompanyFixture.h"

#include <gtest/gtest.h>

namespace {

class EmployeeDirectoryTest : public CompanyFixture
{
protected:
    qint64 eidOf(const QString &ssn) const
    {
        return query("SELECT EID FROM T103 WHERE SSN = ?", {ssn}).cell(0, 0).toInteger();
    }

    void addPaychecks(const QString &ssn, int count) const
    {
        // The first paycheck is the manual one, so even a count of 1 gives hasManualRows something
        // to find.
        for (int i = 0; i < count; ++i)
            run("INSERT INTO T105 (SSN, S127, DateEndPeriod) VALUES (?, ?, '2023-03-15 00:00:00')",
                {ssn, i == 0 ? "Manual" : "Weekly"});
    }

    QString count(const QString &table) const
    {
        // SQL cannot bind a table name as a parameter, so it is put into the text; pass only fixed
        // names.
        return query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).cell(0, 0).text();
    }
};

TEST_F(EmployeeDirectoryTest, DeletingRemovesTheEmployeeAndEveryPaycheckButKeepsTheJournal)
{
    for (const char *ssn : {"012345678", "111-11-1111"}) {
        EmployeeRecord employee;
        employee.ssn = QLatin1String(ssn);
        addEmployee(employee);
        addPaychecks(employee.ssn, 2);
    }
    run("INSERT INTO AccrualTimeJournal (Id, SSN, Hours) VALUES (1, '012345678', 8)");

    EXPECT_TRUE(EmployeeDirectory::hasManualRows(*db, "012345678"));
    ASSERT_TRUE(EmployeeDirectory::removeEmployee(*db, eidOf("012345678"), "012345678"));

    EXPECT_EQ(query("SELECT SSN FROM T103").cell(0, 0).text(), "111-11-1111");
    EXPECT_EQ(query("SELECT COUNT(*) FROM T105 WHERE SSN = '111-11-1111'").cell(0, 0).text(), "2");
    // Four paychecks went in, two for each employee, so 2 left means only the deleted employee's
    // are gone.
    EXPECT_EQ(count("T105"), "2");
    EXPECT_EQ(count("AccrualTimeJournal"), "1");
    EXPECT_FALSE(EmployeeDirectory::hasManualRows(*db, "012345678"));
}

TEST_F(EmployeeDirectoryTest, AnEmployeeOfAnotherCompanyDeletesNothing)
{
    addEmployee({});
    addPaychecks("111-11-1111", 1);
    const qint64 eid = eidOf("111-11-1111");

    // The EID of this company with the SSN of an employee of the company shown before.
    EXPECT_FALSE(EmployeeDirectory::removeEmployee(*db, eid, "222-22-2222"));
    // The table holds one employee, so eid + 1 matches no row although the SSN is right. Both keys
    // have to fit.
    EXPECT_FALSE(EmployeeDirectory::removeEmployee(*db, eid + 1, "111-11-1111"));
    EXPECT_EQ(count("T103"), "1");
    EXPECT_EQ(count("T105"), "1");
}

TEST_F(EmployeeDirectoryTest, AFailedPaycheckDeleteKeepsTheEmployeeToo)
{
    addEmployee({});
    addPaychecks("111-11-1111", 1);
    // The trigger makes SQLite abort the paycheck delete. The employee must survive whichever
    // table is deleted from first, so both deletes have to share one transaction that is rolled
    // back before the exception leaves.
    run("CREATE TRIGGER keep BEFORE DELETE ON T105 BEGIN SELECT RAISE(ABORT, 'paychecks are kept'); END");

    EXPECT_THROW(EmployeeDirectory::removeEmployee(*db, eidOf("111-11-1111"), "111-11-1111"), SQLiteError);
    EXPECT_EQ(count("T103"), "1");
    EXPECT_EQ(count("T105"), "1");
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(EmployeeDirectoryTest, ListIsByLastNameAndTheSsnTestIsExact)
{
    EmployeeRecord zed;
    zed.lastName = "Zed";
    zed.ssn = "3";
    // Zed goes in before the default employee, Baker, so a list in order of insertion would fail
    // below.
    addEmployee(zed);
    addEmployee({});
    const DataTable all = EmployeeDirectory::allEmployees(CompanyConnections::current())->next(10);
    ASSERT_EQ(all.rowCount(), 2);
    EXPECT_EQ(all.cell(0, T103::LName).text(), "Baker");
    EXPECT_TRUE(EmployeeDirectory::ssnExists(*db, "3"));
    EXPECT_FALSE(EmployeeDirectory::ssnExists(*db, ""));
    EXPECT_FALSE(EmployeeDirectory::ssnExists(*db, "3 "));
}

} // namespace
