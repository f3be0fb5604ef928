#include "paycheck/StagingTables.h"

#include "store/CompanyColumns.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

namespace {

const QString activeEmployees = QStringLiteral("SELECT SSN, FName, LName FROM T103 where F124=0");

// The 66 employee columns in T103 order and local tax, from the whole T103 row.
const QString insertWorkingRows = QStringLiteral("insert into T108 (") + CompanyColumns::list(T103::columnNames)
    + QStringLiteral(", S113) select *, 0 as S113 from T103 where F124 = 0 Order by FName");

// The employee columns without allowance3, by name; S113 0 and S127 "Manual".
const QString manualRowColumns = CompanyColumns::list(T103::columnNames, 0, T103::allowance3);
const QString insertManualRow = QStringLiteral("insert into T107 (") + manualRowColumns
    + QStringLiteral(", S113, S127) select ") + manualRowColumns
    + QStringLiteral(", 0, 'Manual' from T103 where SSN = ?");

const QString captionsUpdate
    = QStringLiteral(" SET S1231 = ?, S1232 = ?, S1233 = ?, S1234 = ?, S1235 = ?, S1236 = ?, S1237 = ?, "
                     "HourlyPay1 = ?, HourlyPay2 = ?, HourlyPay3 = ?, HourlyPay4 = ?, "
                     "S1251 = ?, S1252 = ?, S1253 = ?, S1254 = ?, S1255 = ?");

QString tableName(StagingTables::Table table)
{
    return table == StagingTables::Table::T108 ? QStringLiteral("T108") : QStringLiteral("T107");
}

// Empties the staging table, inserts its rows while the company has an active
// employee, then writes the captions; all or nothing. True when rows were inserted.
bool restage(const SQLiteDatabase &db, StagingTables::Table table, const QString &insert, const SqlParams &parameters)
{
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("Delete from ") + tableName(table));
    const bool staged = StagingTables::activeEmployeeCount(db) > 0;
    if (staged)
        db.execute(insert, parameters);
    StagingTables::copyItemSettings(db, table);
    transaction.commit();
    return staged;
}

} // namespace

namespace StagingTables {

void ensureWritable(const SQLiteDatabase &db)
{
    db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    db.execute(QStringLiteral("ROLLBACK"));
}

int activeEmployeeCount(const SQLiteDatabase &db)
{
    return db.query(activeEmployees).rowCount();
}

QString deductionCaption(const QString &description, bool taxable, bool ficaTaxable, bool percentage)
{
    const int kind = (taxable ? 0 : 1) + (ficaTaxable ? 0 : 2) + (percentage ? 4 : 0);
    return substringTo(description, 48) + QLatin1Char(' ') + QString::number(kind);
}

void copyItemSettings(const SQLiteDatabase &db, Table table)
{
    SqlParams captions;
    const DataTable deductions = db.query(QStringLiteral("SELECT * from T102 order by Id"));
    for (int i = 0; i < T102::DeductionCount; ++i) {
        QString caption;
        if (i < deductions.rowCount() && parseBool(deductions.cell(i, T102::Enabled).text())) {
            caption = deductionCaption(deductions.cell(i, T102::Description).text(),
                                       parseBool(deductions.cell(i, T102::Taxable).text()),
                                       parseBool(deductions.cell(i, T102::FICATaxable).text()),
                                       parseBool(deductions.cell(i, T102::PctofIncome).text()));
        }
        captions.emplace_back(caption);
    }
    const DataTable wageKinds = db.query(QStringLiteral("SELECT * FROM T201"));
    for (int i = 0; i < T201::WageKindCount; ++i) {
        const bool enabled = i < wageKinds.rowCount() && parseBool(wageKinds.cell(i, T201::Enabled).text());
        captions.emplace_back(enabled ? wageKinds.cell(i, T201::Description).text() : QString());
    }
    db.execute(QStringLiteral("UPDATE ") + tableName(table) + captionsUpdate, captions);
}

void rebuildWorkingRows(const SQLiteDatabase &db)
{
    restage(db, Table::T108, insertWorkingRows, {});
}

bool stageManualRow(const SQLiteDatabase &db, const QString &ssn)
{
    return restage(db, Table::T107, insertManualRow, {ssn});
}

} // namespace StagingTables
