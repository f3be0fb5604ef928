#include "checks/CheckLayout.h"

#include "store/CompanyDatabase.h"
#include "support/CoreTestEnvironment.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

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
    // The line's drawn thickness stays on the check, to the millionth of an inch that edges are kept to.
    EXPECT_NEAR(layout.cell(0, 9).text().toDouble(), 3.5 - 2.0 / 96, 5e-7);
    EXPECT_NEAR(layout.cell(0, 11).text().toDouble(), 3.5 - 2.0 / 96, 5e-7);

    moveLayoutItem(layout, 0, QPointF(-10, -10), line);
    EXPECT_DOUBLE_EQ(layout.cell(0, 8).text().toDouble(), 0);
    EXPECT_DOUBLE_EQ(layout.cell(0, 10).text().toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(layout.cell(0, 9).text().toDouble(), 0);
}

// The Amount, which the template stores from (6.6, 1.22) to (7.9, 1.4): 1.3 inches
// wide, 0.18 high; and the Amount Line, from (0.3, 1.82) to (7.2, 1.83).
constexpr int amountRow = 0;
constexpr int amountLineRow = 1;

// What the user does to an item, the Amount unless the row names another.
struct PlacementCase {
    const char *name;
    std::optional<LayoutEdge> typed; // the edge typed at `at`; none for a drag by `by`
    double at;
    QPointF by;
    QSizeF drawn;                   // the item as the preview draws it
    std::array<double, 4> expected; // Left, Top, Right, Bottom
    int row = amountRow;
};

// "**100.00" as the preview draws it: smaller than the stored item.
const QSizeF drawnAmount(0.5863, 0.1707);
// The Amount Line as the preview draws it, one point thick.
const QSizeF drawnAmountLine(6.9, 1.0 / 96);
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();

class CheckLayoutPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
protected:
    const DataTable stock = templateLayout();
    DataTable layout = stock;
};

TEST_P(CheckLayoutPlacementTest, TheItemStaysOnTheCheckMovedWholeOrStretchedByItsEnd)
{
    const PlacementCase place = GetParam();
    if (place.typed)
        placeLayoutEdge(layout, place.row, *place.typed, place.at, place.drawn);
    else
        moveLayoutItem(layout, place.row, place.by, place.drawn);

    const auto edge
        = [&place](const DataTable &table, int column) { return table.cell(place.row, column).text().toDouble(); };
    EXPECT_DOUBLE_EQ(edge(layout, 8), place.expected[0]) << "Left";
    EXPECT_DOUBLE_EQ(edge(layout, 9), place.expected[1]) << "Top";
    EXPECT_DOUBLE_EQ(edge(layout, 10), place.expected[2]) << "Right";
    EXPECT_DOUBLE_EQ(edge(layout, 11), place.expected[3]) << "Bottom";
    // A drag or a typed Left or Top moves the item at its stored size; a typed Right or Bottom stretches it.
    if (place.typed != LayoutEdge::Right && place.typed != LayoutEdge::Bottom) {
        EXPECT_NEAR(edge(layout, 10) - edge(layout, 8), edge(stock, 10) - edge(stock, 8), 1e-12);
        EXPECT_NEAR(edge(layout, 11) - edge(layout, 9), edge(stock, 11) - edge(stock, 9), 1e-12);
    }
    // Nothing but the item's four edges changes.
    for (int column : {8, 9, 10, 11})
        layout.setCell(place.row, column, stock.cell(place.row, column));
    EXPECT_EQ(layout.array, stock.array);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CheckLayoutPlacementTest,
    ::testing::Values(
        PlacementCase{"DraggedWithinTheCheck", std::nullopt, 0, {-2, 0.5}, drawnAmount, {4.6, 1.72, 5.9, 1.9}},
        PlacementCase{"DraggedPastTheRightEdge", std::nullopt, 0, {3, 0}, drawnAmount, {7.2, 1.22, 8.5, 1.4}},
        PlacementCase{"DraggedPastTheBottomEdge", std::nullopt, 0, {0, 3}, drawnAmount, {6.6, 3.32, 7.9, 3.5}},
        PlacementCase{
            "DraggedPastTheBottomRightCorner", std::nullopt, 0, {3.125, 2.275}, drawnAmount, {7.2, 3.32, 8.5, 3.5}},
        PlacementCase{"DraggedPastTheLeftEdge", std::nullopt, 0, {-7, 0}, drawnAmount, {0, 1.22, 1.3, 1.4}},
        PlacementCase{"DraggedPastTheTopEdge", std::nullopt, 0, {0, -2}, drawnAmount, {6.6, 0, 7.9, 0.18}},
        PlacementCase{"DraggedDrawnWiderThanStored", std::nullopt, 0, {3, 0}, {2, 0.18}, {6.5, 1.22, 7.8, 1.4}},
        PlacementCase{"DraggedDrawnWiderThanTheCheck", std::nullopt, 0, {1, 0}, {9, 0.18}, {0, 1.22, 1.3, 1.4}},
        PlacementCase{"TypedLeftWithinTheCheck", LayoutEdge::Left, 2, {}, drawnAmount, {2, 1.22, 3.3, 1.4}},
        PlacementCase{
            "TypedLeftPushingRightPastTheEdge", LayoutEdge::Left, 7.5, {}, drawnAmount, {7.2, 1.22, 8.5, 1.4}},
        PlacementCase{"TypedLeftPastTheRightEdge", LayoutEdge::Left, 9.725, {}, drawnAmount, {7.2, 1.22, 8.5, 1.4}},
        PlacementCase{"TypedLeftBelowZero", LayoutEdge::Left, -1, {}, drawnAmount, {0, 1.22, 1.3, 1.4}},
        PlacementCase{"TypedRightShortensTheAmount", LayoutEdge::Right, 7, {}, drawnAmount, {6.6, 1.22, 7, 1.4}},
        PlacementCase{"TypedRightLengthensTheAmountLine",
                      LayoutEdge::Right,
                      8,
                      {},
                      drawnAmountLine,
                      {0.3, 1.82, 8, 1.83},
                      amountLineRow},
        PlacementCase{"TypedRightPastTheEdge", LayoutEdge::Right, 9.725, {}, drawnAmount, {6.6, 1.22, 8.5, 1.4}},
        PlacementCase{"TypedRightBeforeItsLeft", LayoutEdge::Right, 5, {}, drawnAmount, {6.6, 1.22, 6.6, 1.4}},
        PlacementCase{"TypedRightBelowZero", LayoutEdge::Right, -1, {}, drawnAmount, {6.6, 1.22, 6.6, 1.4}},
        PlacementCase{"TypedRightOnAMillionthOfAnInch",
                      LayoutEdge::Right,
                      8.12345678,
                      {},
                      drawnAmount,
                      {6.6, 1.22, 8.123457, 1.4}},
        PlacementCase{"TypedTopPushingBottomPastTheEdge", LayoutEdge::Top, 3.4, {}, drawnAmount, {6.6, 3.32, 7.9, 3.5}},
        PlacementCase{"TypedTopBelowZero", LayoutEdge::Top, -0.5, {}, drawnAmount, {6.6, 0, 7.9, 0.18}},
        PlacementCase{"TypedBottomWithinTheCheck", LayoutEdge::Bottom, 2, {}, drawnAmount, {6.6, 1.22, 7.9, 2}},
        PlacementCase{"TypedBottomPastTheEdge", LayoutEdge::Bottom, 3.82, {}, drawnAmount, {6.6, 1.22, 7.9, 3.5}},
        PlacementCase{"TypedBottomAboveItsTop", LayoutEdge::Bottom, 1, {}, drawnAmount, {6.6, 1.22, 7.9, 1.22}},
        PlacementCase{
            "TypedBottomDrawnTallerThanStored", LayoutEdge::Bottom, 3.5, {}, {1.3, 0.25}, {6.6, 1.22, 7.9, 3.5}},
        PlacementCase{"TypedNotANumber", LayoutEdge::Left, notANumber, {}, drawnAmount, {6.6, 1.22, 7.9, 1.4}},
        PlacementCase{"TypedRightNotANumber", LayoutEdge::Right, notANumber, {}, drawnAmount, {6.6, 1.22, 7.9, 1.4}},
        PlacementCase{"TypedBottomInfinite", LayoutEdge::Bottom, infinite, {}, drawnAmount, {6.6, 1.22, 7.9, 1.4}}),
    RowName());

// An item stored partly off the check, stretched by its Right, starts on the check.
TEST(CheckLayoutTest, AStretchedItemStoredOffTheCheckStartsOnIt)
{
    DataTable layout = templateLayout();
    for (const auto &[left, right, typed, keptLeft, keptRight] :
         {std::array{-1.0, 2.0, 3.0, 0.0, 3.0}, {9.0, 10.0, 8.0, 8.5, 8.5}}) {
        layout.setCell(amountRow, 8, left);
        layout.setCell(amountRow, 10, right);
        placeLayoutEdge(layout, amountRow, LayoutEdge::Right, typed, drawnAmount);
        EXPECT_DOUBLE_EQ(layout.cell(amountRow, 8).text().toDouble(), keptLeft) << left;
        EXPECT_DOUBLE_EQ(layout.cell(amountRow, 10).text().toDouble(), keptRight) << left;
    }
}

// An item 0.2 inches wide typed at 0.1 ends at 0.3, not at the binary sum 0.30000000000000004.
TEST(CheckLayoutTest, TheEdgeThatFollowsReadsAsTyped)
{
    DataTable layout = templateLayout();
    for (const auto &[column, inches] : {std::pair{8, 0.0}, {10, 0.2}})
        layout.setCell(0, column, inches);
    placeLayoutEdge(layout, 0, LayoutEdge::Left, 0.1, QSizeF(0.1, 0.1));
    EXPECT_EQ(layout.cell(0, 8).text(), "0.1");
    EXPECT_EQ(layout.cell(0, 10).text(), "0.3");
}
