#include "store/TaxTableColumns.h"
#include "store/CompanyColumns.h"
#include "store/TaxDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <span>

namespace {

QStringList listed(std::span<const std::string_view> names)
{
    QStringList result;
    for (const std::string_view name : names)
        result << CompanyColumns::name(name);
    return result;
}

// The columns of a shipped table, in their order.
QStringList shipped(const SQLiteDatabase &db, const QString &table)
{
    QStringList result;
    const DataTable info = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (const DataTable::Row &row : info.array)
        result << row[0].text();
    return result;
}

// The one list of positions a reader goes by for each shipped table.
std::span<const std::string_view> listFor(const QString &table)
{
    const std::pair<const char *, std::span<const std::string_view>> named[] = {
        {"St", St::columnNames},
        {"TR1", TR1::columnNames},
        {"TR2", TR2::columnNames},
        {"TR3", TR3::columnNames},
        {"TR4", TR4::columnNames},
        {"TR6", TR6::columnNames},
        {"TRALO", TRALO::columnNames},
        {"TRALD", TRALD::columnNames},
        {"IN", IndianaCounty::columnNames},
        {"MD", MarylandCounty::columnNames},
        {"ORL", OregonBracket::columnNames},
        {"ORH", OregonBracket::columnNames},
        {"OR", OregonLimit::columnNames},
        {"CTC", ConnecticutBand::columnNames},
        {"CTE", ConnecticutBand::columnNames},
        {"CTP", ConnecticutBand::columnNames},
        {"CTR", ConnecticutBand::columnNames},
    };
    for (const auto &[name, columns] : named) {
        if (table == QLatin1String(name))
            return columns;
    }
    return StateBracket::columnNames; // every state's brackets and Maryland's MDR
}

// A column added, dropped or moved in a table file would shift every position
// read after it: each shipped table must have exactly the columns of its list.
TEST(TaxTableColumnsTest, EveryShippedTableHasTheColumnsOfItsList)
{
    const auto db = openTaxDatabase();
    ASSERT_NE(db, nullptr);
    const DataTable tables = db->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    ASSERT_GT(tables.rowCount(), 40);
    for (const DataTable::Row &row : tables.array) {
        const QString table = row[0].text();
        EXPECT_EQ(shipped(*db, table), listed(listFor(table))) << table.toStdString();
    }
}

} // namespace
