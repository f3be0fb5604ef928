// WageKinds: the company's nine wage kinds (T201): which are in use and what each is called.
#pragma once

#include "company/SetupFile.h"
#include "company/SetupProblem.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class SQLiteDatabase;

class WageKinds
{
public:
    static constexpr int count = 9; // IDs 1 to 9; kind 1, regular pay, is always in use

    using Kind = SetupFile::Switch;

    // The nine kinds in ID order; throws SQLiteError when they cannot be read
    // or fewer than nine are stored.
    static std::vector<Kind> load(const SQLiteDatabase &db);

    // Stores the on/off states of kinds 2 to 9 (index 0 is ID 1, which is not
    // written), all or none; throws SQLiteError.
    static void saveEnabled(const SQLiteDatabase &db, const std::array<bool, count> &enabled);

    // The name of kind `id`; throws SQLiteError when it is missing.
    static QString loadName(const SQLiteDatabase &db, int id);

    // Why the name cannot be saved: an empty name would hide the pay on the stub.
    static std::optional<SetupProblem> nameProblem(const QString &name);

    // Stores the name of kind `id` (quote characters as blanks); throws SQLiteError.
    static void saveName(const SQLiteDatabase &db, int id, const QString &name);
};
