// ReportSetup: what every report reads besides the paychecks: the company row, the wage kinds and deductions, the employees.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class SQLiteDatabase;

// The company row's header fields.
struct ReportCompany {
    QString name;
    QString ein;
    QString tradeName;
    QString stateId;
    QString localId;
};

// One wage kind or deduction of the company's setup.
struct SetupRow {
    bool enabled = false;
    QString description;
};

// T201 rows 1 to 9 (the wage kinds) and T102 rows 1 to 7 (the deductions), in ID
// order; a row the table lacks counts as a disabled one without a description.
struct ReportSetup {
    std::array<SetupRow, 9> wageKinds;  // [0] regular, [1] overtime, [2] sick, [3] vacation, [4..8] pay items 1-5
    std::array<SetupRow, 7> deductions; // [0..6] deductions 1-7

    static ReportSetup read(const SQLiteDatabase &db);
};

// One item of a report's employee list after "All": an employee with saved paychecks.
struct EmployeeChoice {
    QString title; // "Ann Baker (111-11-1111)"
    QString ssn;
};

namespace ReportReading {

// The company row; nothing when the company file holds none. Throws SQLiteError.
std::optional<ReportCompany> company(const SQLiteDatabase &db);

// The message of a company file without its company row.
QString missingCompanyMessage();

// One item per distinct first name, last name and SSN among the saved
// paychecks, in the order of their first paychecks; by last name when asked
// (then those of one last name in that order).
enum class EmployeeOrder { Stored, ByLastName };
std::vector<EmployeeChoice> employees(const SQLiteDatabase &db, EmployeeOrder order);

// The distinct withholding states of the employees, in the database's order.
QStringList withholdingStates(const SQLiteDatabase &db);

} // namespace ReportReading
