// CompanyFile: a company database made from the template in a temporary folder, current while it lives.
#pragma once

#include "paycheck/PaycheckCalculation.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

// The file is a copy of the prepared company file (made from the template and
// upgraded to the current schema) and is made the current company
// (CompanyConnections::select) for the engine's queries; the previous current company comes back on destruction.
class CompanyFile
{
public:
    using EmployeeValues = std::vector<std::pair<T103::Column, SqlValue>>;
    using PaycheckValues = std::vector<std::pair<PaycheckRow::Column, SqlValue>>;

    CompanyFile();
    ~CompanyFile();
    CompanyFile(const CompanyFile &) = delete;
    CompanyFile &operator=(const CompanyFile &) = delete;

    bool isReady() const { return m_db != nullptr; }
    const SQLiteDatabase &db() const { return *m_db; }

    // The tax-table database, opened at the first call (after any TaxTables of
    // the test is in place) and kept; null when it is missing.
    const SQLiteDatabase *taxTables() const;

    // An employee who withholds and pays every tax, hourly, with a 2020-or-later
    // W-4, plus the given columns; returns the T103 row's SSN.
    QString addEmployee(const QString &ssn, const EmployeeValues &values = {}) const;

    // The employee's working row as the paycheck window builds it: T108 is
    // rebuilt from T103 for this employee, then the given cells are set.
    DataTable::Row workingRow(const QString &ssn, const PaycheckValues &values) const;

    // Stores a paycheck row (125 cells) into the history T105, by column name.
    void savePaycheck(const DataTable::Row &row) const;

    // The program's own paycheck calculation (PaycheckCalculation::calculate) of
    // the working row, for a check whose period ends and which is paid at
    // `date`, at the FUTA rate of the company row, on this file and its tax
    // tables; the row comes back with every computed cell, and the year-to-date
    // figures go to `caches` when given.
    DataTable::Row calculate(DataTable::Row row, const QDateTime &date, YearToDateCaches *caches = nullptr) const;
    // What that calculation is given besides the row and the connections.
    PaycheckCalculationInputs inputsAt(const QDateTime &date) const;

    // A computed cell of a calculated row as its figure (the double of its text).
    static double figure(const DataTable::Row &row, PaycheckRow::Column column);

    // The period cells of a check dated `end` (DateEndPeriod and DateSubmitted)
    // at frequency `payFrequency`, appended to `values`.
    static PaycheckValues periodOf(const QDateTime &end, const QString &payFrequency, PaycheckValues values = {});

private:
    QTemporaryDir m_dir;
    CompanyLocation m_previous;
    std::unique_ptr<SQLiteDatabase> m_db;
    mutable std::unique_ptr<SQLiteDatabase> m_taxTables;
};
