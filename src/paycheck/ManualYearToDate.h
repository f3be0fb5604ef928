// ManualYearToDate: an employee's pay and taxes of the year entered by hand, kept as the T105 row whose S127 is "Manual".
#pragma once

#include "store/CompanyColumns.h"
#include "store/DataTable.h"
#include "store/SqlValue.h"

#include <QHash>
#include <QString>

#include <array>
#include <stdexcept>

class SQLiteDatabase;

class ManualYearToDate
{
public:
    struct Field {
        const char *outlet; // a text field, or one of the three date pickers (their stored date text)
        PaycheckRow::Column column;
    };
    // The 51 columns a save writes, in statement order.
    static const std::array<Field, 51> savedColumns;

    struct Totals {
        double gross = 0; // to the cent
        double net = 0;
    };

    // `adding`: the employee has no manual row yet; it is staged in T107 and the
    // first save copies it into T105. Every later save updates that row.
    ManualYearToDate(const SQLiteDatabase &db, const QString &ssn, bool adding)
        : m_db(db)
        , m_ssn(ssn)
        , m_adding(adding)
    { }

    bool adding() const { return m_adding; }

    // Row 0 is the manual row (edit) or the staged row (add), its cells at the
    // positions of the paycheck row up to WHState; no row when there is none.
    DataTable load() const;

    // Gross: the pay amounts and pay items; net: gross less the deductions and
    // the employee's taxes. Texts are read leniently, hidden fields included,
    // and added exactly, then rounded to cents once.
    static Totals totals(const QHash<QString, QString> &texts);

    // Writes the texts (by outlet name) into the manual row: in add mode into the
    // staged row and from there as a new T105 row, in one transaction, after
    // which the object is in edit mode. Throws SQLiteError; NoManualRow when an
    // update in edit mode finds no manual row of the employee (or add mode no
    // staged row).
    void save(const QHash<QString, QString> &texts);

    class NoManualRow : public std::runtime_error
    {
    public:
        NoManualRow()
            : std::runtime_error("no manual row")
        { }
    };

private:
    void updateManualRow(const SqlParams &values) const;  // edit mode: the T105 manual row
    void updateStagingRow(const SqlParams &values) const; // add mode: the T107 row first,
    void insertManualRow() const;                         // then copied into T105

    const SQLiteDatabase &m_db;
    QString m_ssn;
    bool m_adding;
};
