// CheckCategories: the check writer's categories in T111 and their hold on the checks of T104.
#pragma once

#include "store/SQLiteDatabase.h"

#include <QString>

#include <vector>

// Every function throws SQLiteError when a statement fails.
namespace CheckCategories {

struct Category {
    qint64 id = 0;
    QString name;
};

// The categories as stored (the editor's list), or by name (the check editor's pop-up).
std::vector<Category> stored(const SQLiteDatabase &db);
std::vector<Category> byName(const SQLiteDatabase &db);

// One more than the highest id; 1 in an empty table.
qint64 nextId(const SQLiteDatabase &db);

// Adds the name as typed under the next id and returns the id.
qint64 add(const SQLiteDatabase &db, const QString &name);

// Renames the category of that id (only it, even when another has the same name).
void rename(const SQLiteDatabase &db, qint64 id, const QString &name);

// Deletes the category and sets its checks to no category (0), in one transaction.
void remove(const SQLiteDatabase &db, qint64 id);

} // namespace CheckCategories
