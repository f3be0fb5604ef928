#include "widgets/ListTable.h"

#include "store/SQLiteDatabase.h"
#include "support/ListClicks.h"
#include "support/TestEnvironment.h"
#include "widgets/ListFill.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Rows of (serial number, name): the name sorts, the serial number does not.
class NamedRows : public ListRows
{
public:
    int columnCount() const override { return 2; }
    QString title(int column) const override { return column == 0 ? QStringLiteral("No.") : QStringLiteral("Name"); }
    bool sortable(int column) const override { return column == 1; }
    void clear() override { m_rows.clear(); }
    void append(DataTable rows) override { m_rows.insert(m_rows.end(), rows.array.begin(), rows.array.end()); }
    int size() const override { return int(m_rows.size()); }
    qint64 serialNumber(int row) const override { return m_rows[std::size_t(row)][0].toInteger(); }
    QString text(int row, int column) const override { return m_rows[std::size_t(row)][std::size_t(column)].text(); }
    QString tickName(int row) const override { return QStringLiteral("Select row %1").arg(serialNumber(row)); }
    int compare(int column, int first, int second) const override
    {
        return QString::compare(text(first, column), text(second, column));
    }

private:
    std::vector<DataTable::Row> m_rows;
};

class ListTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db->execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"));
        table.resize(400, 300);
        table.show();
    }

    // Rows 1 to `count`, named "a" to "e" in turn, read in the order of their ids.
    void addRows(int count) const
    {
        db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                   "INSERT INTO t SELECT i, char(97 + (i - 1) % 5) FROM n"),
                    {count});
    }

    std::unique_ptr<SQLiteReader> reader(const QString &sql
                                         = QStringLiteral("SELECT id, name FROM t ORDER BY id")) const
    {
        return std::make_unique<SQLiteReader>(db, sql);
    }

    std::vector<qint64> shownSerials() const
    {
        std::vector<qint64> serials;
        for (int position = 0; position < table.list().rowCount(); ++position)
            serials.push_back(table.list().serialNumberAt(position));
        return serials;
    }

    void clickHeader(int section)
    {
        QHeaderView *header = table.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, 5));
    }

    CapturedConsole console;
    std::shared_ptr<const SQLiteDatabase> db = SQLiteDatabase::open(QStringLiteral(":memory:"));
    std::shared_ptr<NamedRows> rows = std::make_shared<NamedRows>();
    ListTable table{rows, ListModel::Ticks::Shown};
};

} // namespace

TEST_F(ListTableTest, TicksStayWithTheirRowsThroughScrollingAndSortingInTickingOrder)
{
    addRows(40);
    table.fill(reader());
    ListClicks::tick(table, 39);
    ListClicks::tick(table, 2);
    table.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ListClicks::isTicked(table, 2));
    EXPECT_FALSE(ListClicks::isTicked(table, 3));
    EXPECT_EQ(table.tickedSerialNumbers(), (std::vector<qint64>{40, 3}));

    // Another order leaves a tick to its row however it moves.
    table.list().sortBy(1, false);
    for (int position = 0; position < table.list().rowCount(); ++position)
        EXPECT_EQ(table.list().isTicked(position),
                  table.list().serialNumberAt(position) == 40 || table.list().serialNumberAt(position) == 3)
            << position;
}

TEST_F(ListTableTest, AHeaderSortsAscendingThenDescendingRowsLevelKeepReadingOrderAndTicksClear)
{
    addRows(7);
    table.fill(reader());
    ListClicks::tick(table, 0);
    QSignalSpy ticks(&table, &ListTable::ticksChanged);
    clickHeader(2);
    EXPECT_EQ(shownSerials(), (std::vector<qint64>{1, 6, 2, 7, 3, 4, 5}));
    EXPECT_TRUE(table.tickedSerialNumbers().empty());
    EXPECT_FALSE(ListClicks::isTicked(table, 0));
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_TRUE(ticks.front().front().toBool());
    clickHeader(2);
    EXPECT_EQ(shownSerials(), (std::vector<qint64>{5, 4, 3, 2, 7, 1, 6}));
    // Neither the tick column nor an unsortable one sorts.
    clickHeader(0);
    clickHeader(1);
    EXPECT_EQ(shownSerials(), (std::vector<qint64>{5, 4, 3, 2, 7, 1, 6}));
}

TEST_F(ListTableTest, RowsReadLaterTakeTheirPlaceInTheOrderAndTheHighlightStaysOnItsRow)
{
    table.list().sortBy(1, true);
    const DataTable first{2, 2, {}, {{qint64(1), "c"}, {qint64(2), "a"}}};
    table.list().append(first);
    table.selectRow(1); // "c"
    const DataTable later{2, 2, {}, {{qint64(3), "b"}, {qint64(4), "a"}, {qint64(5), "d"}}};
    table.list().append(later);
    EXPECT_EQ(shownSerials(), (std::vector<qint64>{2, 4, 3, 1, 5}));
    const QModelIndexList highlighted = table.selectionModel()->selectedRows();
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_EQ(table.list().serialNumberAt(highlighted.front().row()), 1);
}

TEST_F(ListTableTest, SpaceTicksTheCurrentRowAndADoubleClickOnACellNamesItsRowButNotOnTheBox)
{
    addRows(5);
    table.fill(reader());
    table.setFocus();
    table.setCurrentIndex(table.model()->index(3, 2));
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_EQ(table.tickedSerialNumbers(), std::vector<qint64>{4});
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_TRUE(table.tickedSerialNumbers().empty());

    QSignalSpy opened(&table, &ListTable::rowDoubleClicked);
    ListClicks::doubleClick(table, 1, 0);
    EXPECT_TRUE(opened.isEmpty());
    ListClicks::doubleClick(table, 2, 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().front().toLongLong(), 3);
}

// A screen reader finds each tick as a check box named by its row, ticked or
// not, that its action ticks as Space does; the other cells are table cells.
TEST_F(ListTableTest, ATickIsACheckBoxAScreenReaderNamesReadsAndTicksAndItsColumnIsNamed)
{
    addRows(3);
    table.fill(reader());
    ListClicks::tick(table, 2);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface *box = list->tableInterface()->cellAt(1, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, list->tableInterface()->cellAt(1, 0));
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), "Select row 2");
    EXPECT_TRUE(box->state().checkable);
    EXPECT_FALSE(box->state().checked);
    EXPECT_TRUE(list->tableInterface()->cellAt(2, 0)->state().checked);
    EXPECT_EQ(list->child(list->indexOfChild(box)), box);
    EXPECT_EQ(box->parent(), list);

    ASSERT_NE(box->actionInterface(), nullptr);
    EXPECT_EQ(box->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(table.tickedSerialNumbers(), (std::vector<qint64>{3, 2}));
    EXPECT_TRUE(box->state().checked);
    EXPECT_EQ(table.currentIndex().row(), 1);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(table.tickedSerialNumbers(), std::vector<qint64>{3});

    QAccessibleInterface *name = list->tableInterface()->cellAt(0, 2);
    EXPECT_EQ(name->role(), QAccessible::Cell);
    EXPECT_EQ(name->text(QAccessible::Name), "a");
    EXPECT_FALSE(name->state().checkable);
    name->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(table.currentIndex(), table.model()->index(0, 2));
    EXPECT_EQ(table.tickedSerialNumbers(), std::vector<qint64>{3});

    QStringList headers;
    for (int i = 0; i < list->childCount(); ++i) {
        if (QAccessibleInterface *child = list->child(i); child && child->role() == QAccessible::ColumnHeader)
            headers.append(child->text(QAccessible::Name));
    }
    EXPECT_EQ(headers, (QStringList{"Select", "No.", "Name"}));
    EXPECT_EQ(table.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "");
}

TEST_F(ListTableTest, AClickOnABoxMakesItsRowCurrentSoSpaceFlipsThatRow)
{
    addRows(3);
    table.fill(reader());
    table.setFocus();
    table.setCurrentIndex(table.model()->index(1, 1));
    ListClicks::tick(table, 0);
    EXPECT_EQ(table.currentIndex().row(), 0);
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_TRUE(table.tickedSerialNumbers().empty());
}

TEST_F(ListTableTest, ALongListFillsInLaterTurnsAndANewFillReplacesOneUnderWay)
{
    addRows(5000);
    // 200,000 rows: more than one turn reads.
    const QString many = QStringLiteral("SELECT id, name FROM t, (SELECT 1 FROM t LIMIT 40) ORDER BY id");
    table.fill(reader(many));
    ASSERT_TRUE(table.isFilling());
    EXPECT_EQ(table.viewport()->cursor().shape(), Qt::BusyCursor);
    EXPECT_LT(table.list().rowCount(), 5000 * 40);
    EXPECT_GE(table.list().rowCount(), ListFill::chunkRows);

    QSignalSpy filled(&table, &ListTable::filled);
    table.fill(reader(QStringLiteral("SELECT id, name FROM t WHERE id <= 3 ORDER BY id")));
    ListClicks::waitUntilFilled(table);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownSerials(), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(filled.size(), 1);
    EXPECT_NE(table.viewport()->cursor().shape(), Qt::BusyCursor);

    table.fill(reader(many));
    ListClicks::waitUntilFilled(table);
    EXPECT_EQ(table.list().rowCount(), 5000 * 40);
}

TEST_F(ListTableTest, ALongTextReadInALaterTurnIsShownWholeWhenTheFillEnds)
{
    addRows(5000);
    const QString payee = QStringLiteral("Harbor Rentals and Moorings of the Upper Bay");
    db->execute(QStringLiteral("UPDATE t SET name = ? WHERE id > 4900"), {payee});
    // 200,000 rows; the last 4,000 are long and read in a later turn.
    table.fill(reader(QStringLiteral("SELECT id, name FROM t, (SELECT 1 FROM t LIMIT 40) ORDER BY id")));
    ASSERT_LT(table.list().rowCount(), 196000);
    ListClicks::waitUntilFilled(table);
    QCoreApplication::processEvents();
    const int last = table.list().rowCount() - 1;
    ASSERT_EQ(ListClicks::text(table, last, 2), payee);
    EXPECT_GE(table.columnWidth(2), table.sizeHintForIndex(table.model()->index(last, 2)).width());
    // A column of short texts is as wide as its header.
    EXPECT_GE(table.columnWidth(1), table.horizontalHeader()->sectionSizeHint(1));
}

TEST_F(ListTableTest, TickAllTicksRowsReadLaterAndUntickingOneKeepsTheRestInListOrder)
{
    addRows(4);
    table.list().sortBy(1, false);
    table.fill(reader(), true);
    EXPECT_TRUE(table.list().allTicked());
    EXPECT_EQ(table.tickedSerialNumbers(), (std::vector<qint64>{4, 3, 2, 1}));
    const DataTable later{1, 2, {}, {{qint64(9), "z"}}};
    table.list().append(later);
    EXPECT_TRUE(ListClicks::isTicked(table, 0));
    ListClicks::tick(table, 1); // row 4, "d"
    EXPECT_FALSE(table.list().allTicked());
    EXPECT_EQ(table.tickedSerialNumbers(), (std::vector<qint64>{9, 3, 2, 1}));
}

TEST_F(ListTableTest, AReadThatFailsHalfwayEmptiesTheListAndSaysWhy)
{
    addRows(2000);
    std::vector<SQLiteError::Kind> failures;
    QObject::connect(&table, &ListTable::fillFailed,
                     [&failures](const SQLiteError &error) { failures.push_back(error.kind()); });
    // abs() of the smallest integer is an overflow: row 1500 fails.
    table.fill(reader(QStringLiteral("SELECT id, CASE WHEN id < 1500 THEN name "
                                     "ELSE abs(-9223372036854775807 + 1499 - id) END FROM t ORDER BY id")));
    ListClicks::waitUntilFilled(table);
    EXPECT_EQ(failures, std::vector<SQLiteError::Kind>{SQLiteError::Kind::Step});
    EXPECT_EQ(table.list().rowCount(), 0);
    EXPECT_FALSE(table.isFilling());
}
