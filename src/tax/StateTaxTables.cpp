#include "tax/StateTaxTables.h"

#include "store/Helpers.h"
#include "store/TaxTableColumns.h"

#include <QStringList>

namespace StateTaxTables {

namespace {

// The per-state bracket tables: the states of the generic method and those
// whose own steps read their state's brackets.
const QStringList &bracketTables()
{
    static const QStringList codes{
        QStringLiteral("RI"), QStringLiteral("CA"), QStringLiteral("CO"), QStringLiteral("DC"), QStringLiteral("DE"),
        QStringLiteral("GA"), QStringLiteral("HI"), QStringLiteral("IA"), QStringLiteral("ID"), QStringLiteral("IL"),
        QStringLiteral("KS"), QStringLiteral("KY"), QStringLiteral("ME"), QStringLiteral("MI"), QStringLiteral("MN"),
        QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("NC"), QStringLiteral("ND"), QStringLiteral("NE"),
        QStringLiteral("NJ"), QStringLiteral("NM"), QStringLiteral("OH"), QStringLiteral("OK"), QStringLiteral("PA"),
        QStringLiteral("SC"), QStringLiteral("VA"), QStringLiteral("VT"), QStringLiteral("WI"), QStringLiteral("WV"),
        QStringLiteral("NY"), QStringLiteral("MO"), QStringLiteral("AL"), QStringLiteral("AR"), QStringLiteral("UT"),
        QStringLiteral("CT"), QStringLiteral("MA")};
    return codes;
}

// Every other table whose name a caller chooses.
const QStringList &namedTables()
{
    static const QStringList names{QStringLiteral("MDR"), QStringLiteral("ORL"), QStringLiteral("ORH"),
                                   QStringLiteral("OR"),  QStringLiteral("CTE"), QStringLiteral("CTC"),
                                   QStringLiteral("CTP"), QStringLiteral("CTR"), QStringLiteral("IN"),
                                   QStringLiteral("MD")};
    return names;
}

// The table name as it goes into a statement (brackets: OR and IN are key
// words), or empty when it is not one of the fixed names.
QString quotedTable(const QString &table)
{
    if (!bracketTables().contains(table) && !namedTables().contains(table))
        return QString();
    return QLatin1Char('[') + table + QLatin1Char(']');
}

// The first row of a statement; absent when there is no database or nothing matched.
std::optional<Row> firstRow(const SQLiteDatabase *db, const QString &sql, const SqlParams &parameters)
{
    if (!db)
        return std::nullopt;
    DataTable table = db->query(sql, parameters);
    if (table.rowCount() == 0)
        return std::nullopt;
    return std::move(table.array.front());
}

const QString anyStatus = QStringLiteral("(F106 = ? OR F106 IS NULL OR F106 = '')");

// A weekly wage as the statements bind it.
SqlValue wage(const Exact &x)
{
    return SqlValue(x.toDouble());
}

} // namespace

Exact number(const Row &row, int position)
{
    return position < int(row.size()) ? Exact::ofText(row[size_t(position)].text()) : Exact();
}

bool flag(const Row &row, int position)
{
    return position < int(row.size()) && parseBool(row[size_t(position)].text());
}

bool isBracketTable(const QString &stateCode)
{
    return bracketTables().contains(stateCode);
}

std::optional<Row> firstParameterRow(const SQLiteDatabase *db, const QString &stateCode, const QString &status)
{
    return firstRow(db, QStringLiteral("SELECT * FROM TR3 WHERE ST100 = ? AND ") + anyStatus, {stateCode, status});
}

std::optional<Row> latestParameterRow(const SQLiteDatabase *db, const QString &stateCode, const QString &status)
{
    return firstRow(db,
                    QStringLiteral("SELECT * FROM TR3 WHERE ST100 = ? AND ") + anyStatus
                        + QStringLiteral(" ORDER BY Year DESC LIMIT 1"),
                    {stateCode, status});
}

std::optional<Row> exactParameterRow(const SQLiteDatabase *db, const QString &stateCode, const QString &status)
{
    return firstRow(db, QStringLiteral("SELECT * FROM TR3 WHERE F106 = ? AND ST100 = ?"), {status, stateCode});
}

StateTaxArithmetic::Parameters parameters(const std::optional<Row> &row)
{
    StateTaxArithmetic::Parameters p;
    // A divisor of 0 would make every amount infinite: such a row counts as none.
    if (!row || !(number(*row, TR3::Divisor) > 0))
        return p;
    const Row &r = *row;
    const Exact n = number(r, TR3::Divisor);
    p.divisor = n;
    p.exemption1 = number(r, TR3::Exemption1) / n;
    p.exemption2 = number(r, TR3::Exemption2) / n;
    p.credit = number(r, TR3::Credit) / n;
    p.standard1 = number(r, TR3::Standard1) / n;
    p.standard2 = number(r, TR3::Standard2) / n;
    p.wagePercent = number(r, TR3::WagePercent);
    p.wageCap = number(r, TR3::WageCap) / n;
    p.wageFloor = number(r, TR3::WageFloor) / n;
    p.federalPercent = number(r, TR3::FederalPercent);
    p.federalCap = number(r, TR3::FederalCap) / n;
    p.ssPercent = number(r, TR3::SocialSecurityPercent);
    p.ssCap = number(r, TR3::SocialSecurityCap) / n;
    p.medicarePercent = number(r, TR3::MedicarePercent);
    p.medicareCap = number(r, TR3::MedicareCap) / n;
    p.minimumTax = number(r, TR3::MinimumTax) / n;
    p.lowIncome = number(r, TR3::LowIncome) / n;
    p.roundsToDollars = !(number(r, TR3::RoundsToDollars) == 0);
    return p;
}

std::optional<Row> bracketRow(const SQLiteDatabase *db, const QString &table, const QString &status, const Exact &x)
{
    const QString name = quotedTable(table);
    if (name.isEmpty())
        return std::nullopt;
    return firstRow(db,
                    QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE ") + anyStatus
                        + QStringLiteral(" AND CAST(G101 AS FLOAT) / G100 <= ?"
                                         " AND (CAST(G102 AS FLOAT) / G100 > ? OR G102 = 0) LIMIT 1"),
                    {status, wage(x), wage(x)});
}

StateTaxArithmetic::Bracket bracket(const std::optional<Row> &row)
{
    StateTaxArithmetic::Bracket b;
    if (!row || !(number(*row, StateBracket::Divisor) > 0))
        return b;
    b.divisor = number(*row, StateBracket::Divisor);
    b.lowerBound = number(*row, StateBracket::LowerBound) / b.divisor;
    b.baseTax = number(*row, StateBracket::BaseTax) / b.divisor;
    b.ratePercent = number(*row, StateBracket::RatePercent);
    return b;
}

std::optional<Row> massachusettsRow(const SQLiteDatabase *db, const QString &status)
{
    return firstRow(db, QStringLiteral("SELECT * FROM TR4 WHERE ST100 = ? AND ") + anyStatus,
                    {QStringLiteral("MA"), status});
}

StateTaxArithmetic::MassachusettsParameters massachusettsParameters(const std::optional<Row> &row)
{
    StateTaxArithmetic::MassachusettsParameters p;
    if (!row || !(number(*row, TR4::Divisor) > 0))
        return p;
    const Exact n = number(*row, TR4::Divisor);
    p.perAllowance = number(*row, TR4::PerAllowance) / n;
    p.once = number(*row, TR4::Once) / n;
    p.perAllowance2 = number(*row, TR4::PerAllowance2) / n;
    p.standard = number(*row, TR4::Standard) / n;
    p.lowIncome = number(*row, TR4::LowIncome) / n;
    p.roundsToDollars = flag(*row, TR4::RoundsToDollars);
    return p;
}

std::optional<Row> alabamaStandardRow(const SQLiteDatabase *db, const QString &status, const Exact &weeklyGross)
{
    return firstRow(db,
                    QStringLiteral("SELECT * FROM TRALO WHERE F106 = ? AND CAST(G101 AS FLOAT) / G100 < ?"
                                   " AND (CAST(G102 AS FLOAT) / G100 >= ? OR G102 = 0)"),
                    {status, wage(weeklyGross), wage(weeklyGross)});
}

std::optional<Row> alabamaDependentRow(const SQLiteDatabase *db, const Exact &weeklyGross)
{
    return firstRow(db,
                    QStringLiteral("SELECT * FROM TRALD WHERE CAST(G101 AS FLOAT) / G100 < ?"
                                   " AND (CAST(G102 AS FLOAT) / G100 >= ? OR G102 = 0)"),
                    {wage(weeklyGross), wage(weeklyGross)});
}

std::optional<Row> connecticutRow(const SQLiteDatabase *db, const QString &table, const QString &status,
                                  const Exact &weeklyGross)
{
    const QString name = quotedTable(table);
    if (name.isEmpty())
        return std::nullopt;
    return firstRow(db,
                    QStringLiteral("SELECT * FROM ") + name
                        + QStringLiteral(" WHERE P100 = ? AND CAST(G101 AS FLOAT) / G100 < ?"
                                         " AND (CAST(G102 AS FLOAT) / G100 >= ? OR G102 = 0)"),
                    {status, wage(weeklyGross), wage(weeklyGross)});
}

std::optional<Row> countyRow(const SQLiteDatabase *db, const QString &table, const QString &countyCode)
{
    const QString name = quotedTable(table);
    if (name.isEmpty())
        return std::nullopt;
    return firstRow(db, QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE P104 = ?"), {countyCode});
}

std::optional<Row> firstCountyRow(const SQLiteDatabase *db, const QString &table)
{
    const QString name = quotedTable(table);
    if (name.isEmpty())
        return std::nullopt;
    return firstRow(db, QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" LIMIT 1"), {});
}

} // namespace StateTaxTables
