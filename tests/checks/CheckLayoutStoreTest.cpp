#include "checks/CheckLayoutStore.h"

#include "platform/Bundle.h"
#include "store/SQLiteDatabase.h"
#include "support/CheckCompany.h"

#include <gtest/gtest.h>

namespace {

enum LayoutCell : int { Id = 0, Text = 2, X = 8 };

class CheckLayoutStoreTest : public ::testing::Test
{
protected:
    CheckCompany company;
    DataTable layout = CheckLayoutStore::load(company.db());
};

} // namespace

TEST_F(CheckLayoutStoreTest, ASaveWritesEveryRowAndTheMicrSwitch)
{
    ASSERT_EQ(layout.rowCount(), 39);
    layout.setCell(18, X, 1.5);
    CheckLayoutStore::save(company.db(), layout, QStringLiteral("0"));
    const DataTable saved = CheckLayoutStore::load(company.db());
    EXPECT_EQ(saved.rowCount(), 39);
    EXPECT_EQ(saved.cell(18, X).text(), "1.5");
    EXPECT_EQ(saved.array, layout.array);
    EXPECT_EQ(company.companyTable().cell(0, T100::nodisplaymicr).text(), "0");
}

TEST_F(CheckLayoutStoreTest, AFailureAtOneRowChangesNothing)
{
    const QString micr = company.companyTable().cell(0, T100::nodisplaymicr).text();
    company.db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T200 WHEN NEW.ID = 20 "
                                        "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    DataTable changed = layout;
    changed.setCell(18, X, 1.5);
    EXPECT_THROW(CheckLayoutStore::save(company.db(), changed, QStringLiteral("0")), SQLiteError);
    EXPECT_EQ(CheckLayoutStore::load(company.db()).array, layout.array);
    EXPECT_EQ(company.companyTable().cell(0, T100::nodisplaymicr).text(), micr);

    EXPECT_THROW(CheckLayoutStore::save(company.db(), DataTable(), QStringLiteral("0")), SQLiteError);
    EXPECT_EQ(CheckLayoutStore::load(company.db()).rowCount(), 39);
}

TEST_F(CheckLayoutStoreTest, DefaultsKeepTheVoucherRows29To37EachAtItsOwnId)
{
    const auto templateDb = SQLiteDatabase::open(Bundle::resourcePath(QStringLiteral("Template.db")));
    const DataTable standard = CheckLayoutStore::load(*templateDb);
    for (int row = 0; row < layout.rowCount(); ++row)
        layout.setCell(row, Text, QStringLiteral("own %1").arg(row));

    const DataTable restored = CheckLayoutStore::withDefaults(standard, layout);
    ASSERT_EQ(restored.rowCount(), 39);
    for (int row = 0; row < restored.rowCount(); ++row) {
        EXPECT_EQ(restored.cell(row, Id).toInteger(), row);
        const bool voucher = row >= 29 && row <= 37;
        EXPECT_EQ(restored.cell(row, Text), voucher ? layout.cell(row, Text) : standard.cell(row, Text)) << row;
    }
}
