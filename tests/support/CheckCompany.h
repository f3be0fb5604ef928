// CheckCompany: a company file of the current version in a temporary folder, set up to print checks.
#pragma once

#include "checks/Check.h"
#include "checks/CheckPrintData.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

// A copy of the prepared company file; the current company (CompanyConnections)
// while it lives. Its bank: "First Harbor Bank", routing 123456780, account
// 987654321, the MICR line shown, blank stock, the check at the top; the company
// "Brindle Works LLC" with its address; the bundle's logo and signature as the
// company folder's "logo" and "signature". Tables are read afresh at each call.
class CheckCompany
{
public:
    using PaycheckValues = std::vector<std::pair<PaycheckRow::Column, SqlValue>>;

    CheckCompany();
    ~CheckCompany();
    CheckCompany(const CheckCompany &) = delete;
    CheckCompany &operator=(const CheckCompany &) = delete;

    const SQLiteDatabase &db() const { return *m_db; }
    QString folder() const { return m_dir.path(); }

    // Sets one cell of the bank and check setup row.
    void setCompany(T100::Column column, const SqlValue &value) const;

    DataTable layoutTable() const;
    DataTable companyTable() const;

    // Ann Baker's paycheck 1001 paid 3/7/2023 for the week ending 3/4/2023, net
    // 1000.25 of gross 1400.00, hourly regular and overtime, the usual taxes; the
    // values given replace or add cells. Returns its T105 Id.
    qint64 savePaycheck(const PaycheckValues &values = {}) const;

    // The paycheck as the paycheck list reads it.
    Check paycheck(qint64 id) const;

private:
    QTemporaryDir m_dir;
    CompanyLocation m_previous;
    std::unique_ptr<SQLiteDatabase> m_db;
};

// The tables and folder of the company, held for one print.
struct CheckPrintTables {
    explicit CheckPrintTables(const CheckCompany &company)
        : layout(company.layoutTable())
        , bank(company.companyTable())
        , data{layout, bank, company.folder()}
    { }
    DataTable layout;
    DataTable bank;
    CheckPrintData data;
};
