#include "reports/ReportSetup.h"

#include "ReportFixture.h"

#include <gtest/gtest.h>

namespace {

class ReportSetupTest : public ReportFixture
{
protected:
    void addPaychecksOf(const QString &firstName, const QString &lastName, const QString &ssn) const
    {
        StoredPaycheck paycheck = ann(QStringLiteral("2023-04-07 00:00:00"), 3000);
        paycheck.firstName = firstName;
        paycheck.lastName = lastName;
        paycheck.ssn = ssn;
        addPaycheck(paycheck);
    }

    QStringList titles(ReportReading::EmployeeOrder order) const
    {
        QStringList shown;
        for (const EmployeeChoice &choice : ReportReading::employees(*db, order))
            shown.append(choice.title);
        return shown;
    }

    QStringList distinctRows(const QString &sql) const
    {
        QStringList shown;
        for (const DataTable::Row &row : db->query(sql).array)
            shown.append(row[0].text() + QLatin1Char(' ') + row[1].text() + QStringLiteral(" (") + row[2].text()
                         + QLatin1Char(')'));
        return shown;
    }
};

} // namespace

// Ann Baker and Carl Diaz stand first (the fixture's quarter); then Zed Baker,
// Ann Baker again, Ann as Ann Moss, and Bo Adams.
TEST_F(ReportSetupTest, TheEmployeeChoicesAreTheDistinctNamesInTheOrderOfTheirFirstPaychecks)
{
    addPaychecksOf(QStringLiteral("Zed"), QStringLiteral("Baker"), QStringLiteral("333-33-3333"));
    addPaychecksOf(QStringLiteral("Ann"), QStringLiteral("Baker"), QStringLiteral("111-11-1111"));
    addPaychecksOf(QStringLiteral("Ann"), QStringLiteral("Moss"), QStringLiteral("111-11-1111"));
    addPaychecksOf(QStringLiteral("Bo"), QStringLiteral("Adams"), QStringLiteral("444-44-4444"));

    const QStringList stored = titles(ReportReading::EmployeeOrder::Stored);
    EXPECT_EQ(stored,
              (QStringList{"Ann Baker (111-11-1111)", "Carl Diaz (222-22-2222)", "Zed Baker (333-33-3333)",
                           "Ann Moss (111-11-1111)", "Bo Adams (444-44-4444)"}));
    EXPECT_EQ(stored, distinctRows(QStringLiteral("SELECT DISTINCT FName, LName, SSN FROM T105 NOT INDEXED")));

    const QStringList byLastName = titles(ReportReading::EmployeeOrder::ByLastName);
    EXPECT_EQ(byLastName,
              (QStringList{"Bo Adams (444-44-4444)", "Ann Baker (111-11-1111)", "Zed Baker (333-33-3333)",
                           "Carl Diaz (222-22-2222)", "Ann Moss (111-11-1111)"}));
    EXPECT_EQ(byLastName,
              distinctRows(QStringLiteral("SELECT DISTINCT FName, LName, SSN FROM T105 NOT INDEXED ORDER BY LName")));
}
