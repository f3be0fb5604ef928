// RowCopies: many rows made by SQL from one the program saved, for lists of thousands.
#pragma once

#include "store/SQLiteDatabase.h"

#include <QString>

#include <map>

namespace RowCopies {

// Inserts `count` copies of the row of `table` whose `key` is `sourceKey`, in
// one transaction. Copy i (from 0) takes, for each column named in
// `expressions`, that SQL expression of i; the key is given anew. The table,
// key and expressions are the caller's fixed texts.
void copy(const SQLiteDatabase &db, const QString &table, const QString &key, qint64 sourceKey, int count,
          const std::map<QString, QString> &expressions);

} // namespace RowCopies
