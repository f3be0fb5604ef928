#include "checks/CheckLayout.h"

#include "store/CompanyDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The template's own layout, as a new company file gets it.
DataTable templateLayout()
{
    const auto db = openDatabase(testResourcesDir() + QStringLiteral("/Template.db"));
    return db ? db->query(QStringLiteral("SELECT * FROM T200 order by ID")) : DataTable();
}

} // namespace

TEST(CheckLayoutTest, TheTemplatesLayoutHoldsEveryCatalogueItemInItsRowOnTheFace)
{
    const DataTable layout = templateLayout();
    ASSERT_EQ(layout.rowCount(), 39);
    EXPECT_EQ(idBook().size(), 39);
    for (auto entry = idBook().cbegin(); entry != idBook().cend(); ++entry) {
        const int row = entry.value();
        EXPECT_EQ(layout.cell(row, 0).toInteger(), row);
        EXPECT_EQ(layout.cell(row, 1).text(), entry.key());
        EXPECT_EQ(layout.array[std::size_t(row)].size(), 13u);
        const auto item = LayoutItem::read(layout, row);
        ASSERT_TRUE(item) << entry.key().toStdString();
        // Every item lies on the 8.5 by 3.5 inch face and ends above the MICR line (3.08 inches down).
        EXPECT_GE(item->x, 0);
        EXPECT_LE(item->xEnd, 8.5) << entry.key().toStdString();
        EXPECT_LT(item->y, item->yEnd) << entry.key().toStdString();
        EXPECT_LE(item->yEnd, 3.0) << entry.key().toStdString();
        // Positions come back as real numbers and line sizes as integers, as the face needs.
        EXPECT_EQ(layout.cell(row, 8).kind(), Cell::Kind::Real);
        EXPECT_EQ(layout.cell(row, 7).kind(), Cell::Kind::Integer);
    }
    EXPECT_EQ(idBook().value(QStringLiteral("Company Name2")), 38);
}

TEST(CheckLayoutTest, TheLayoutFontTakesFamilySizeAndStyleOfItsRow)
{
    DataTable layout;
    for (const char *style : {"0", "1", "2", ""})
        layout.addRow({Cell(qint64(0)), Cell("Item"), Cell(""), Cell("Times New Roman"), Cell(12.0), Cell(style)});

    const QFont regular = layoutFont(layout, 0, 4.0 / 3);
    EXPECT_EQ(regular.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(regular.pointSizeF(), 16);
    EXPECT_FALSE(regular.bold() || regular.italic());
    EXPECT_TRUE(layoutFont(layout, 1, 1).bold());
    EXPECT_TRUE(layoutFont(layout, 2, 1).italic());
    EXPECT_FALSE(layoutFont(layout, 3, 1).bold() || layoutFont(layout, 3, 1).italic());
}

TEST(CheckLayoutTest, AMovedLineStopsWithItsEndAtTheChecksEdgeAndKeepsItsLength)
{
    // The signature line, 2.5 inches long, from (5, 2.5) to (7.5, 2.5).
    const DataTable stock = templateLayout();
    DataTable layout;
    layout.addRow(stock.array[20]);
    for (const auto &[column, inches] : {std::pair{8, 5.0}, {9, 2.5}, {10, 7.5}, {11, 2.5}})
        layout.setCell(0, column, inches);
    const QSizeF line(2.5, 2.0 / 96);

    moveLayoutItem(layout, 0, QPointF(9.725 - 5, 3.82 - 2.5), line);
    EXPECT_DOUBLE_EQ(layout.cell(0, 8).text().toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(layout.cell(0, 10).text().toDouble(), 8.5);
    EXPECT_DOUBLE_EQ(layout.cell(0, 9).text().toDouble(), 3.5 - 2.0 / 96);
    EXPECT_DOUBLE_EQ(layout.cell(0, 11).text().toDouble(), 3.5 - 2.0 / 96);

    moveLayoutItem(layout, 0, QPointF(-10, -10), line);
    EXPECT_DOUBLE_EQ(layout.cell(0, 8).text().toDouble(), 0);
    EXPECT_DOUBLE_EQ(layout.cell(0, 10).text().toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(layout.cell(0, 9).text().toDouble(), 0);
}

TEST(CheckLayoutTest, TypedEdgesAreKeptOnTheCheck)
{
    const QSizeF payee(1.25, 0.25);
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Left, 9.725, payee), 7.25);
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Top, 3.82, payee), 3.25);
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Left, -1, payee), 0);
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Right, 9.725, payee), 8.5);
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Bottom, 3.82, payee), 3.5);
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Left, 2.0, payee), 2.0);
    // An item wider than the check stands at its left edge.
    EXPECT_DOUBLE_EQ(keptOnCheck(LayoutEdge::Left, 2.0, QSizeF(9, 1)), 0);
}
