#include "WageStatementFixture.h"

#include "store/Globals.h"

#include <cmath>

namespace {

double cents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

} // namespace

void WageStatementFixture::SetUp()
{
    ASSERT_TRUE(company.isReady());
    const SQLiteDatabase &db = company.db();
    db.execute(QStringLiteral("UPDATE T101 SET CompanyName = 'Acme Tools', EIN = '12-3456789', Address1 = '1 Main St', "
                              "Address2 = '', City = 'Austin', State = 'TX', ZipCode = '78701', StateID = 'TX-998877', "
                              "ContactNameFirst = 'Pat Lee', PhoneNumber = '5551234567', FedW3ControlNumber = 'C-1'"));
    db.execute(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID = 2")); // 401(k), box 12 code D
    db.execute(QStringLiteral("INSERT INTO T103 (SSN, FName, LName, MInit, EID, City, State, ZipCode, Address1, "
                              "IsW2StatutoryEmployee, IsW2RetirementPlan) VALUES "
                              "('111-11-1111', 'Ann', 'Able', 'B', 7, 'Austin', 'TX', '78702', '2 Oak St', 0, 1), "
                              "('222-22-2222', 'Bob', 'Baker', '', 8, 'Austin', 'TX', '78703', '3 Elm St', 0, 0)"));
    double socialSecurityLeft = 160200;
    for (int month = 1; month <= 12; ++month) {
        const QDate end = QDate(2023, month, 1).addMonths(1).addDays(-1);
        const double socialSecurity = std::min(17500.0, socialSecurityLeft);
        socialSecurityLeft -= socialSecurity;
        pay(QStringLiteral("111-11-1111"), end.toString(Qt::ISODate) + QStringLiteral(" 15:00:00"), 17500, 17500, 3000,
            socialSecurity, month == 12 ? 1000 : 0);
    }
    for (int month = 3; month <= 12; month += 3)
        pay(QStringLiteral("222-22-2222"), QDate(2023, month, 15).toString(Qt::ISODate) + QStringLiteral(" 09:00:00"),
            7500, 7400, 700, 7500, 500, 100);
}

void WageStatementFixture::pay(const QString &ssn, const QString &when, double wages, double federalWages,
                               double federalTax, double socialSecurityWages, double tips, double deduction2,
                               double deduction3) const
{
    company.db().execute(
        QStringLiteral("INSERT INTO T105 (SSN, DateEndPeriod, DateSubmitted, S118, S119, S111, S120, S110, S121, "
                       "S109, S1263, S1242, S1243, S112, S113) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        {ssn, when, when, wages, federalWages, federalTax, wages, cents(wages * 0.0145), socialSecurityWages,
         cents(socialSecurityWages * 0.062), tips, deduction2, deduction3});
}

void WageStatementFixture::TearDown()
{
    reportDateColumn = QStringLiteral("DateEndPeriod");
}

void WageStatementFixture::addEmployee() const
{
    company.db().execute(QStringLiteral("INSERT INTO T103 (SSN, FName, LName, MInit, EID, City, State, ZipCode, "
                                        "Address1, WHState) VALUES (?, 'Cy', 'Moss', 'D', 9, 'Albany', 'NY', "
                                        "'12207', '4 Pine St', 'NY')"),
                         {QString::fromLatin1(multiStateSsn)});
}

void WageStatementFixture::payInState(const StatePaycheck &paycheck) const
{
    const QString socialSecurity
        = paycheck.socialSecurityWages.isEmpty() ? paycheck.wages : paycheck.socialSecurityWages;
    company.db().execute(
        QStringLiteral("INSERT INTO T105 (SSN, WHState, DateEndPeriod, DateSubmitted, S118, S119, S120, S121, S112, "
                       "S111, S109, S110, S113) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)"),
        {QString::fromLatin1(multiStateSsn), paycheck.state.isEmpty() ? SqlValue() : SqlValue(paycheck.state),
         paycheck.periodEnd.isEmpty() ? paycheck.paid : paycheck.periodEnd, paycheck.paid, paycheck.wages,
         paycheck.wages, paycheck.wages, socialSecurity, paycheck.stateTax});
}
