#include "tax/TaxTableQueries.h"

#include "store/TaxTableColumns.h"

namespace {

DataTable taxTableQuery(const SQLiteDatabase *db, const QString &sql, const SqlParams &parameters)
{
    return db ? db->query(sql, parameters) : DataTable();
}

Exact number(const DataTable &table, int column)
{
    return Exact::ofText(table.cell(0, column).text());
}

} // namespace

namespace TaxTableQueries {

FicaRate ficaRate(const SQLiteDatabase *db, const QString &kind, int taxYear)
{
    const DataTable table
        = taxTableQuery(db, QStringLiteral("SELECT * FROM TR6 WHERE TR124 = ? AND TaxYear <= ?"), {kind, taxYear});
    if (table.rowCount() == 0)
        return {};
    return {number(table, TR6::Rate), number(table, TR6::WageBase)};
}

Exact allowanceValue(const SQLiteDatabase *db, const QString &payFrequency, int taxYear)
{
    const DataTable table = taxTableQuery(
        db, QStringLiteral("SELECT * FROM TR1 WHERE TR100 = ? AND Year <= ? ORDER BY Year DESC LIMIT 1"),
        {payFrequency, taxYear});
    return table.rowCount() == 0 ? Exact() : number(table, TR1::AllowanceValue);
}

TaxArithmetic::Bracket federalBracket(const SQLiteDatabase *db, const QString &statusKey, const QString &payFrequency,
                                      double wage)
{
    const DataTable table = taxTableQuery(
        db, QStringLiteral("SELECT * FROM TR2 WHERE F106 = ? AND TR100 = ? AND G101 < ? AND (G102 >= ? OR G102 = 0)"),
        {statusKey, payFrequency, wage, wage});
    if (table.rowCount() == 0)
        return {};
    return {number(table, TR2::BaseTax), number(table, TR2::RatePercent), number(table, TR2::LowerBound), true};
}

} // namespace TaxTableQueries
