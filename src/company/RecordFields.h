// RecordFields: a record of texts kept in columns of one company-table row, read by position and written by name.
#pragma once

#include "company/SetupFile.h"
#include "store/Helpers.h"

#include <QString>

#include <array>
#include <span>
#include <string_view>

template <typename Record> struct RecordField {
    QString Record::*member;
    int column;                // position in the table's fixed column list
    bool quotesRemoved = true; // quote characters are shown and stored as blanks
};

// The record's texts from a "SELECT *" row (a missing cell reads as empty).
template <typename Record, size_t N>
Record readRecord(const DataTable::Row &row, const std::array<RecordField<Record>, N> &fields)
{
    Record record;
    for (const RecordField<Record> &field : fields) {
        const QString text = size_t(field.column) < row.size() ? row[size_t(field.column)].text() : QString();
        record.*field.member = field.quotesRemoved ? removeQuotes(text) : text;
    }
    return record;
}

// "UPDATE <table> SET <the fields' columns> = ?" and the record's values in that
// order, run on one row; `what` names the row should there be none. Throws SQLiteError.
template <typename Record, size_t N>
void writeRecord(const SQLiteDatabase &db, const char *table, std::span<const std::string_view> columnNames,
                 const std::array<RecordField<Record>, N> &fields, const Record &record, const QString &what)
{
    std::array<int, N> columns{};
    SqlParams values;
    for (size_t i = 0; i < N; ++i) {
        columns[i] = fields[i].column;
        const QString &text = record.*fields[i].member;
        values.emplace_back(fields[i].quotesRemoved ? removeQuotes(text) : text);
    }
    SetupFile::updateRow(db, SetupFile::updateStatement(table, columnNames, columns), values, what);
}
