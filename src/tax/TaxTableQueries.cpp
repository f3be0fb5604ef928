#include "tax/TaxTableQueries.h"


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
    const DataTable table = taxTableQuery(
        db, QStringLiteral("SELECT TR126, TR127 FROM TR6 WHERE TR124 = ? AND TaxYear <= ?"), {kind, taxYear});
    if (table.rowCount() == 0)
        return {};
    return {number(table, 0), number(table, 1)};
}

Exact allowanceValue(const SQLiteDatabase *db, const QString &payFrequency, int taxYear)
{
    const DataTable table = taxTableQuery(
        db, QStringLiteral("SELECT TR101 FROM TR1 WHERE TR100 = ? AND Year <= ? ORDER BY Year DESC LIMIT 1"),
        {payFrequency, taxYear});
    return table.rowCount() == 0 ? Exact() : number(table, 0);
}

TaxArithmetic::Bracket federalBracket(const SQLiteDatabase *db, const QString &statusKey, const QString &payFrequency,
                                      double wage)
{
    const DataTable table = taxTableQuery(
        db, QStringLiteral("SELECT G103, G104, G101 FROM TR2 WHERE F106 = ? AND TR100 = ? "
                           "AND G101 < ? AND (G102 >= ? OR G102 = 0)"),
        {statusKey, payFrequency, wage, wage});
    if (table.rowCount() == 0)
        return {};
    return {number(table, 0), number(table, 1), number(table, 2), true};
}

} // namespace TaxTableQueries
