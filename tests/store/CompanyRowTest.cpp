#include "store/CompanyRow.h"
#include "store/SQLiteError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A company table of the first columns only, as a damaged or foreign file may hold.
class CompanyRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::open(folder.filePath(QStringLiteral("Company.dat")));
        db->execute(QStringLiteral("CREATE TABLE T101 (ID INTEGER PRIMARY KEY, CompanyName TEXT, TradeName TEXT)"));
    }

    QTemporaryDir folder;
    std::unique_ptr<SQLiteDatabase> db;
};

TEST_F(CompanyRowTest, CellsAreReadByColumnNameAndAMissingColumnIsEmpty)
{
    db->execute(QStringLiteral("INSERT INTO T101 VALUES (1, 'Brindle Hardware', 'Brindle')"));
    db->execute(QStringLiteral("INSERT INTO T101 VALUES (2, 'Second row', '')"));
    const CompanyRow row = CompanyRow::read(*db);
    EXPECT_EQ(row.text(T101::CompanyName), "Brindle Hardware");
    EXPECT_EQ(row.text(T101::TradeName), "Brindle");
    EXPECT_EQ(row.cell(T101::ID).toInteger(), 1);
    EXPECT_EQ(row.text(T101::DateBasis), "");
    EXPECT_EQ(row.cells().size(), 3u);
}

TEST_F(CompanyRowTest, AFileWithoutACompanyRowIsToldApart)
{
    EXPECT_FALSE(CompanyRow::find(*db));
    try {
        CompanyRow::read(*db);
        ADD_FAILURE() << "no error";
    } catch (const SQLiteError &error) {
        EXPECT_EQ(error.message(), "the company file holds no company row");
    }
}

} // namespace
