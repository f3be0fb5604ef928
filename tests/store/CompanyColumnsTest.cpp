#include "store/CompanyColumns.h"
#include "store/CompanyDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

namespace {

template <std::size_t N> QStringList namesOf(const std::array<std::string_view, N> &names)
{
    QStringList list;
    for (const std::string_view name : names)
        list.append(CompanyColumns::name(name));
    return list;
}

QStringList tableColumns(const SQLiteDatabase &database, const QString &table)
{
    QStringList names;
    for (const DataTable::Row &row : database.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)).array)
        names.append(row.at(1).text());
    return names;
}

struct Position {
    int position;
    std::string_view name;
};

struct TablePositions {
    const char *table;
    std::span<const std::string_view> names;
    std::vector<Position> positions;
};

// Positions that the readers of each table rely on.
TEST(CompanyColumnsTest, ReadPositionsHoldTheirColumns)
{
    const std::vector<TablePositions> tables{
        {"T100",
         T100::columnNames,
         {{1, "BankName"},
          {5, "TransitCode"},
          {6, "BankRouteNo"},
          {7, "BankAccountNo"},
          {9, "CurrentCheckNo"},
          {12, "OffsetLeft"},
          {15, "OffsetDown"},
          {16, "Logo"},
          {17, "Signature"},
          {18, "Company1"},
          {21, "Company4"},
          {22, "BlankBankStock"},
          {23, "ExField1"},
          {25, "ExField3"},
          {28, "checkinterval"},
          {29, "nodisplaymicr"}}},
        {"T101",
         T101::columnNames,
         {{1, "CompanyName"},
          {9, "State"},
          {14, "EIN"},
          {17, "S116"},
          {18, "S117"},
          {21, "S127"},
          {24, "ExtraText2"},
          {27, "ExtraText3"},
          {28, "ExtraText4"}}},
        {"T102",
         T102::columnNames,
         {{0, "ID"},
          {2, "AnnualLimit"},
          {3, "Taxable"},
          {4, "FICATaxable"},
          {5, "PctofIncome"},
          {6, "Enabled"},
          {9, "W2Code"},
          {11, "ExField2"},
          {13, "ExField4"}}},
        {"T103",
         T103::columnNames,
         {{0, "EID"},
          {4, "SSN"},
          {12, "F100"},
          {18, "F106"},
          {26, "F114"},
          {35, "F1231"},
          {40, "F124"},
          {41, "F125"},
          {45, "F1236"},
          {47, "HourlyPay1"},
          {53, "printPTOStub"},
          {57, "VacCapHours"},
          {58, "Step2c"},
          {63, "WHState"},
          {64, "deferamt"},
          {65, "allowance3"}}},
        {"paycheck row",
         PaycheckRow::columnNames,
         {{0, "DateEndPeriod"}, {2, "DateSubmitted"}, {7, "SSN"},         {15, "F100"},
          {21, "S100"},         {34, "S113"},         {39, "S118"},       {43, "S122"},
          {44, "F106"},         {61, "S1231"},        {62, "S1241"},      {71, "S1251"},
          {80, "S1265"},        {81, "S127"},         {82, "F1231"},      {92, "EmployerSocialSecurity"},
          {95, "CheckNo"},      {96, "DateLastEdit"}, {97, "s1236"},      {100, "s1247"},
          {103, "HourlyPay1"},  {109, "PTOAcchours"}, {116, "Memo"},      {117, "Step2c"},
          {122, "WHState"},     {123, "deferamt"},    {124, "allowance3"}}},
        {"T104",
         T104::columnNames,
         {{0, "CheckID"},
          {3, "CheckDate"},
          {4, "Amount"},
          {8, "AddDate"},
          {9, "payeeAddress1"},
          {12, "payeeAddress4"},
          {14, "ExField2"}}},
        {"T200",
         T200::columnNames,
         {{0, "ID"},
          {1, "ItemName"},
          {2, "ItemText"},
          {5, "FontStyle"},
          {7, "LineSize"},
          {8, "PosX"},
          {11, "PosYEnd"},
          {12, "Visible"}}},
    };
    for (const TablePositions &table : tables) {
        for (const Position &expected : table.positions)
            EXPECT_EQ(table.names[expected.position], expected.name)
                << table.table << " position " << expected.position;
    }
}

TEST(CompanyColumnsTest, ListJoinsARangeOfNamesForAStatement)
{
    EXPECT_EQ(CompanyColumns::list(T201::columnNames), "ID, Description, Enabled");
    EXPECT_EQ(CompanyColumns::list(T103::columnNames, T103::WHState, 2), "WHState, deferamt");
    EXPECT_EQ(CompanyColumns::list(PaycheckRow::columnNames).count(", "), PaycheckRow::Count - 1);
}

// The upgraded template is what every positional reader sees: the same names in the same order.
TEST(CompanyColumnsTest, UpgradedCompanyFileHasTheListedColumnsInOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(createCompanyDatabase(folder.path(), QStringLiteral("Company.dat")).ok);
    const QString path = folder.filePath(QStringLiteral("Company.dat"));
    ASSERT_TRUE(upgradeCompanyDatabase(path).ok);
    const auto database = openDatabase(path);
    ASSERT_TRUE(database);

    const QStringList paycheckRow = namesOf(PaycheckRow::columnNames);
    const std::vector<std::pair<QString, QStringList>> expected{
        {"T100", namesOf(T100::columnNames)},
        {"T101", namesOf(T101::columnNames)},
        {"T102", namesOf(T102::columnNames)},
        {"T103", namesOf(T103::columnNames)},
        {"T104", namesOf(T104::columnNames)},
        {"T107", paycheckRow},
        {"T108", paycheckRow},
        {"T109", paycheckRow},
        {"T111", namesOf(T111::columnNames)},
        {"T112", namesOf(T112::columnNames)},
        {"T116", namesOf(T116::columnNames)},
        {"T117", namesOf(T117::columnNames)},
        {"T118", namesOf(T118::columnNames)},
        {"T200", namesOf(T200::columnNames)},
        {"T201", namesOf(T201::columnNames)},
        {"AccrualTimeJournal", namesOf(AccrualTimeJournal::columnNames)},
        {"DBVersion", namesOf(DBVersion::columnNames)},
    };
    for (const auto &[table, names] : expected)
        EXPECT_EQ(tableColumns(*database, table), names) << table.toStdString();

    // T105 is the paycheck row with its key; where the key sits is not relied upon.
    QStringList history = tableColumns(*database, QStringLiteral("T105"));
    EXPECT_EQ(history.removeAll(CompanyColumns::name(T105::IdColumn)), 1);
    EXPECT_EQ(history, paycheckRow);
}

} // namespace
