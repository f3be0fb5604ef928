// StateDirectory: the states and counties of the tax-table database, by name and by code.
#pragma once

#include "store/DataTable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SQLiteDatabase;

// Reads table St (ST100 the code, ST101 the name) and the county lists [IN] and
// [MD] of the tax-table database it is given; a null database reads as empty.
class StateDirectory
{
public:
    explicit StateDirectory(const SQLiteDatabase *taxDatabase)
        : m_db(taxDatabase)
    { }

    // Every state's name, in name order.
    QStringList stateNames() const;

    // The name of a code and the code of a name; none without a row.
    std::optional<QString> nameOfCode(const QString &code) const;
    std::optional<QString> codeOfName(const QString &name) const;

    // The code of a state given by its code or its name, in any letter case.
    std::optional<QString> codeOf(const QString &codeOrName) const;

    // All columns of the state's row (19 or more cells); none without a row.
    std::optional<DataTable::Row> stateRow(const QString &name) const;

    // The county texts (P104) of a state that has a county table ("IN", "MD"), in order.
    QStringList counties(const QString &code) const;

private:
    std::optional<QString> firstText(const QString &sql, const QString &value) const;

    const SQLiteDatabase *m_db;
};

// Runs `work` on the states of a new connection to the tax tables; false, with
// the error on the console, when one of its statements fails.
bool withStateDirectory(const std::function<void(const StateDirectory &directory)> &work);
