// CompanyDatabase: opening company database files, creating them from the template, upgrading their schema.
#pragma once

#include "store/SQLiteDatabase.h"

#include <QString>

#include <functional>
#include <memory>

// The schema version that upgradeCompanyDatabase brings a company file to.
inline constexpr double currentSchemaVersion = 9.0;

// What creating or upgrading a company file came to.
struct CompanyFileResult {
    bool ok = false;
    QString error; // why it failed, in words for the user; empty on success

    static CompanyFileResult success() { return {true, {}}; }
    static CompanyFileResult failure(const QString &error) { return {false, error}; }
};

// A new connection to the company file at `path`; null when no file is there
// (nothing printed, no file created) or when SQLite cannot open it (the reason
// is printed). A file that is not a database opens; its statements then fail.
std::unique_ptr<SQLiteDatabase> openDatabase(const QString &path);

// The caller's rows of a new company file, written in the transaction that
// makes the file; throws SQLiteError.
using CompanyRows = std::function<void(const SQLiteDatabase &)>;

// Creates `folder` + "/" + `fileName` as a copy of the resource "Template.db",
// with T100's logo and signature set to the resources "logo.png" and
// "signature.png", and the caller's `rows`. A name that CompanyFileName refuses
// (a folder part, a control character, too long) is refused. The file appears
// whole or not at all: it is built and filled under a temporary name and moved
// into place only when complete, and an existing file of that name is never
// touched. On failure "Create Database Error: " and the reason are printed and
// returned in the result.
CompanyFileResult createCompanyDatabase(const QString &folder, const QString &fileName, const CompanyRows &rows = {});

// Brings the company file at `path` to currentSchemaVersion. Each step adds its
// columns, runs its updates and writes its version in one transaction, so a
// failed step leaves the file at the last version that succeeded and is run
// again next time. The upgrade stops at the first failure: the reason is printed
// and returned. A file already at the current version is only read.
CompanyFileResult upgradeCompanyDatabase(const QString &path);
