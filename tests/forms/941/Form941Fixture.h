// Form941Fixture: a fresh company file in a temporary home, with employees and paychecks saved through the paycheck saver.
#pragma once

#include "forms/941/Form941Period.h"
#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <array>
#include <memory>

// One paycheck as the paycheck window would save it: its dates and figures.
struct PaycheckFigures {
    QString ssn;
    QDate periodStart;
    QDate periodEnd;
    QDate payDate;
    QString gross;          // S118, and the federal, social security and Medicare wages unless given
    QString incomeTax;      // S111
    QString socialSecurity; // S109 (the employer's share is the same unless given)
    QString medicare;       // S110
    QString employerSocialSecurity;
    QString employerMedicare;
    QString socialSecurityWages; // S121
    QString medicareWages;       // S120
    QString tips;                // S1263, pay item 3
    QString time = QStringLiteral("15:00:00");
};

// The seven biweekly pay dates of the second quarter of 2023.
const std::array<QDate, 7> &secondQuarterPayDates();

// A paycheck for the two weeks that end on the pay date.
PaycheckFigures biweekly(const QString &ssn, const QDate &payDate, const QString &gross, const QString &incomeTax,
                         const QString &socialSecurity, const QString &medicare);

class Form941Fixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An active employee with every tax withheld.
    void addEmployee(const QString &ssn, const QString &firstName, const QString &filingStatus = "Single") const;
    // Saves the paycheck through the paycheck saver (prepare, then store); the
    // working rows are made again first, so employees added since count.
    void savePaycheck(const PaycheckFigures &paycheck) const;
    // Three single employees paid biweekly all the second quarter of 2023:
    // Ann 2000.00 (income tax 180.00, social security 124.00, Medicare 29.00),
    // Ben 1500.00 (120.00, 93.00, 21.75) and Cara 1234.57 (98.76, 76.54, 17.90).
    void payThreeEmployees() const;

    void run(const QString &sql, const SqlParams &values = {}) const { db->execute(sql, values); }
    DataTable query(const QString &sql, const SqlParams &values = {}) const { return db->query(sql, values); }
    int count(const QString &table) const;

    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;
    std::unique_ptr<SQLiteDatabase> db; // the fixture's own connection
    const Form941Period q2{2023, 2};
};
