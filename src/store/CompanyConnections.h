// CompanyConnections: the one way to the current company: its folder, its file, and the kept-open connections.
#pragma once

#include "store/SQLiteDatabase.h"

#include <QString>

#include <memory>

class Preferences;

// Where a company file lies: the company folder and the file's name in it.
struct CompanyLocation {
    QString folder;
    QString fileName;

    // folder + "/" + fileName.
    QString path() const;
};

// Everything that works on the current company (windows, pages, reports, forms,
// the paycheck calculation) takes the company's connection, folder and file
// name here; nothing else opens the company file or reads the folder setting.
// Each file is opened once, and the statements a connection has prepared stay
// prepared (SQLiteDatabase::query).
//
// A connection is opened at the first call and kept. It is given up, and the
// file opened anew at the next call, when the current company is another file
// (select), when the file at its path is no longer the one it opened (deleted,
// or replaced by another file of that name), when it was opened read-only (the
// user may have allowed changes since), and after reset(). The shell calls
// reset() on "SwitchDB" and wherever it replaces or removes a company file
// (restore, delete), so that no file is ever read through a connection to the
// one it replaced.
//
// A caller may hold the pointer for as long as it works on one company (a
// window for its life); it keeps its connection through a reset, and the next
// caller gets a new one.
namespace CompanyConnections {

// The company file the settings name: their "DatabaseDir" and "DefaultDatabase".
CompanyLocation namedBySettings(const Preferences &settings);

// Makes the file at `location` the current company (the shell at start and
// at a switch, and a new company once made).
void select(const CompanyLocation &location);

// The current company's folder, where its file, its check images and the
// other companies' files lie.
QString folder();

// The current company file's name in folder() ("Company.dat").
QString fileName();

// The current company file: folder() + "/" + fileName().
QString path();

// The connection to the current company file; throws SQLiteError (OpenDatabase)
// naming the file when no file is there or it cannot be opened.
std::shared_ptr<const SQLiteDatabase> current();

// The tax-table database, kept open for every reader of the tax tables; null
// when it is missing or cannot be opened (as openTaxDatabase).
std::shared_ptr<const SQLiteDatabase> taxTables();

// Gives up both connections; the next calls open the files anew.
void reset();

} // namespace CompanyConnections
