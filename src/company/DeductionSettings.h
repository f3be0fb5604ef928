// DeductionSettings: the company's seven deductions (T102): which are in use, who uses them, and each one's name and tax treatment.
#pragma once

#include "company/SetupFile.h"
#include "company/SetupProblem.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class SQLiteDatabase;

// One deduction as the detail window edits it.
struct DeductionDetails {
    QString description;
    QString annualLimit;            // empty or a number; empty is stored as 0 (no limit)
    bool percentage = false;        // the employee's amount is a percentage of gross pay
    bool excludeFromIncome = false; // taken before federal income tax
    bool excludeFromSSA = false;    // taken before social security and Medicare
    bool box10 = false;
    bool box12 = false;
    QString w2Code;
    bool box14 = false;
    bool excludeFromStateIncome = false; // taken before state income tax
};

class DeductionSettings
{
public:
    static constexpr int count = 7; // IDs 1 to 7

    using Deduction = SetupFile::Switch;

    // The seven deductions in ID order; throws SQLiteError when they cannot be
    // read or fewer than seven are stored.
    static std::vector<Deduction> load(const SQLiteDatabase &db);

    // The first employee (first name, a blank, last name) who carries an amount
    // for deduction `id`; none when nobody does. Throws SQLiteError.
    static std::optional<QString> employeeUsing(const SQLiteDatabase &db, int id);

    // The warning that keeps a deduction on while `employee` uses it.
    static SetupProblem inUseWarning(const QString &employee);

    // Stores the seven on/off states (index 0 is ID 1), all or none; throws SQLiteError.
    static void saveEnabled(const SQLiteDatabase &db, const std::array<bool, count> &enabled);

    // Deduction `id` as the detail window shows it; throws SQLiteError when it is missing.
    static DeductionDetails loadDetails(const SQLiteDatabase &db, int id);

    // Why the detail cannot be saved: an empty description or an annual limit
    // that is no finite number of 0 or more.
    static std::optional<SetupProblem> problem(const DeductionDetails &details);

    // Stores the detail of deduction `id` (its on/off state is left alone);
    // throws SQLiteError.
    static void saveDetails(const SQLiteDatabase &db, int id, const DeductionDetails &details);
};
