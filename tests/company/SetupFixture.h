// SetupFixture: a fresh home with the default settings and a current company
// "Company.dat" made from the template, as a new user's first start leaves them.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

class SetupFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The company folder of the settings (as at the start), and a file in it.
    QString folder() const;
    QString path(const QString &fileName) const;

    // One statement on the current company file, and one query; a query of
    // another company file.
    void run(const QString &sql, const SqlParams &values = {}) const;
    DataTable query(const QString &sql, const SqlParams &values = {}) const;
    static DataTable queryFile(const QString &path, const QString &sql);
    QString companyCell(const QString &column) const; // the column of T101's row, as text

    // The Enabled cells of the table's rows in ID order, as one text ("1010000").
    QString enabledStates(const QString &table) const;

    // Makes a company file in the company folder from the template.
    void addCompanyFile(const QString &fileName) const;

    // Makes every update of `column` of `table` in the current company file fail
    // (for the rows whose ID is `id` when given).
    void failUpdatesOf(const QString &table, const QString &column, int id = 0) const;

    // Makes every company file created from now on fail at an update of
    // `column` of `table`: the template the files are copied from carries the fault.
    void failNewCompanyFilesAt(const QString &table, const QString &column);

    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;

private:
    std::unique_ptr<QTemporaryDir> m_resources; // the faulty template's folder
};
