// CompanyFixture: a fresh company file of the current version in a temporary home, with employees to add.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

struct EmployeeRecord {
    QString firstName = QStringLiteral("Ann");
    QString lastName = QStringLiteral("Baker");
    QString ssn = QStringLiteral("111-11-1111");
    QString hourlyRate = QStringLiteral("20");
    QString overtimeRate = QStringLiteral("30");
    QString annualSalary = QStringLiteral("0");
    bool salaried = false;
    bool terminated = false;
    QString filingStatus = QStringLiteral("Single");
    QString withholdingState = QStringLiteral("TX");
};

// Inserts the employee into T103 of the company file with every tax withheld (2020 W-4, no adjustments).
void insertEmployee(const SQLiteDatabase &db, const EmployeeRecord &employee);

class CompanyFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts the employee into T103 with every tax withheld (2020 W-4, no adjustments).
    void addEmployee(const EmployeeRecord &employee) const;
    void setPayFrequency(const QString &frequency) const;
    // Turns deduction `id` on with the given flags and annual limit.
    void enableDeduction(int id, bool taxable, bool ficaTaxable, bool percentage, double annualLimit = 0) const;

    // One statement on the company file, and one query.
    void run(const QString &sql, const SqlParams &values = {}) const;
    DataTable query(const QString &sql, const SqlParams &values = {}) const;
    QString path() const;
    // The check number the next save takes (T100 currentCheckNo).
    QString nextNumber() const;

    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;
    std::unique_ptr<SQLiteDatabase> db; // the fixture's own connection
};
