#include "store/ColumnSelection.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace PaycheckRow;

TEST(ColumnSelectionTest, ListsThePlainColumnsThenTheSumsByTheirStoredNames)
{
    const ColumnSelection<Column> selected(columnNames, {FName, SSN}, {GrossPay, s1247});
    EXPECT_EQ(selected.list(), "FName, SSN, sum(S118), sum(s1247)");
}

// The cells come back by the column they name, whatever the order of the list.
TEST(ColumnSelectionTest, ReadsEachCellOfAResultByItsColumn)
{
    QTemporaryDir folder;
    const auto db = SQLiteDatabase::open(folder.filePath(QStringLiteral("Paychecks.dat")));
    db->execute(QStringLiteral("CREATE TABLE T105 (SSN TEXT, FName TEXT, S118 FLOAT, S122 FLOAT)"));
    db->execute(QStringLiteral("INSERT INTO T105 VALUES ('111-11-1111', 'Ann', 100.5, 80.25), "
                               "('111-11-1111', 'Ann', 200.0, 160.0), ('222-22-2222', 'Carl', 50.0, 40.0)"));
    const ColumnSelection<Column> selected(columnNames, {SSN, FName}, {NetPay, GrossPay});
    const DataTable table = db->query(QStringLiteral("SELECT ") + selected.list()
                                      + QStringLiteral(" FROM T105 GROUP BY SSN ORDER BY SSN"));
    ASSERT_EQ(table.rowCount(), 2);
    const DataTable::Row &ann = table.array.front();
    EXPECT_EQ(selected.text(ann, SSN), "111-11-1111");
    EXPECT_EQ(selected.text(ann, FName), "Ann");
    EXPECT_EQ(selected.sum(ann, GrossPay).text(), "300.5");
    EXPECT_EQ(selected.sum(ann, NetPay).text(), "240.25");
    // A column the statement did not select, and a short row, read as empty.
    EXPECT_EQ(selected.text(ann, LName), "");
    EXPECT_EQ(selected.sum(DataTable::Row{Cell("x")}, GrossPay).text(), "");
}

} // namespace
