// ReportFixture: a company file with two employees and their twelve stored biweekly paychecks of the first quarter of 2023.
#pragma once

#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

// One stored paycheck row: the figures the reports read, nothing recomputed.
struct StoredPaycheck {
    QString firstName = QStringLiteral("Ann");
    QString middleInitial = QStringLiteral("M");
    QString lastName = QStringLiteral("Baker");
    QString ssn = QStringLiteral("111-11-1111");
    QString endDate = QStringLiteral("2023-01-13 00:00:00"); // also the pay date; start 13 days before
    int checkNo = 1001;
    double salary = 0, hourlyPay = 0, overtimePay = 0, vacationPay = 0, sickPay = 0;
    double regularHours = 0, overtimeHours = 0, vacationHours = 0, sickHours = 0;
    double payItems[5] = {0, 0, 0, 0, 0};
    double deductions[7] = {0, 0, 0, 0, 0, 0, 0};
    double federalTax = 0, socialSecurity = 0, medicare = 0, stateTax = 0, localTax = 0;
    double extraFederal = 0, extraState = 0;
    double futa = 0, suta = 0;

    double gross() const;
    double net() const;
};

// Ann Baker (hourly, 80 hours at 20) and Carl Diaz (salary 2,500) are paid every
// two weeks from 13 January to 24 March 2023, six paychecks each:
//   Ann:  gross 1,600.00, federal 120.00, social security 99.20, Medicare 23.20,
//         state 40.00, net 1,317.60, FUTA 9.60, SUTA 43.20 a paycheck;
//   Carl: gross 2,500.00, federal 250.00, social security 155.00, Medicare 36.25,
//         state 75.00, net 1,983.75, FUTA 15.00, SUTA 67.50 a paycheck.
class ReportFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static StoredPaycheck ann(const QString &endDate, int checkNo);
    static StoredPaycheck carl(const QString &endDate, int checkNo);
    // The six end dates of the quarter, "2023-01-13 00:00:00" to "2023-03-24 00:00:00".
    static QStringList quarterEndDates();

    void addPaycheck(const StoredPaycheck &paycheck) const;
    void run(const QString &sql, const SqlParams &values = {}) const;

    TemporaryHome home;
    CapturedConsole console;
    std::unique_ptr<SQLiteDatabase> db;
};
