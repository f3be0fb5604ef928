#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include <QTemporaryDir>
#include <QThread>

#include <limits>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <future>
#include <thread>

namespace {

class SQLiteDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::open(dir.filePath(QStringLiteral("test.db")));
        db->execute(QStringLiteral("CREATE TABLE t (i INTEGER, r REAL, s TEXT, n TEXT, b BLOB)"));
    }

    QTemporaryDir dir;
    std::unique_ptr<SQLiteDatabase> db;
};

TEST(CellTest, TextFormOfEachKind)
{
    struct Case {
        Cell cell;
        const char *text;
    };
    const Case cases[] = {
        {Cell(qint64(4000000000)), "4000000000"},
        {Cell(qint64(-17)), "-17"},
        {Cell(12.0), "12.0"},
        {Cell(1.25), "1.25"},
        {Cell(0.1), "0.1"},
        {Cell(-3.5), "-3.5"},
        {Cell(2000.0f), "2000.0"},
        {Cell(0.1f), "0.1"},
        {Cell(12.34f), "12.34"},
        {Cell("abc"), "abc"},
        {Cell(), ""},
        {Cell::other(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.cell.text().toStdString(), c.text);
}

TEST_F(SQLiteDatabaseTest, ReadsEachStorageClass)
{
    db->execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, NULL)"),
                {qint64(4000000000), 12.0, QStringLiteral("it's"), nullptr});
    const DataTable table = db->query(QStringLiteral("SELECT i, r, s, n FROM t"));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.columns, 4);
    EXPECT_EQ(table.cell(0, 0).kind(), Cell::Kind::Integer);
    EXPECT_EQ(table.cell(0, 0).text(), QStringLiteral("4000000000"));
    EXPECT_EQ(table.cell(0, 1).kind(), Cell::Kind::Real);
    EXPECT_EQ(table.cell(0, 1).text(), QStringLiteral("12.0"));
    EXPECT_EQ(table.cell(0, 2).text(), QStringLiteral("it's"));
    EXPECT_EQ(table.cell(0, 3).kind(), Cell::Kind::Text);
    EXPECT_EQ(table.cell(0, 3).text(), QString());
}

TEST_F(SQLiteDatabaseTest, BlobPrintsItsClassCode)
{
    db->execute(QStringLiteral("INSERT INTO t (b) VALUES (x'00ff')"));
    CapturedConsole console;
    const DataTable table = db->query(QStringLiteral("SELECT b FROM t"));
    EXPECT_EQ(table.cell(0, 0).kind(), Cell::Kind::Other);
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("4")});
}

// A failed read is never taken for an empty one: it throws, and the console names the statement.
TEST_F(SQLiteDatabaseTest, FailedQueryThrowsAndNamesTheStatement)
{
    struct Case {
        const char *sql;
        SqlParams parameters;
        SQLiteError::Kind kind;
    };
    const Case cases[] = {
        {"SELECT * FROM missing", {}, SQLiteError::Kind::Prepare},
        {"SELECT ?", {1, 2}, SQLiteError::Kind::Bind},
        {"SELECT abs(-9223372036854775807 - 1)", {}, SQLiteError::Kind::Step},
    };
    for (const Case &c : cases) {
        CapturedConsole console;
        try {
            db->query(QString::fromLatin1(c.sql), c.parameters);
            ADD_FAILURE() << c.sql << " did not throw";
        } catch (const SQLiteError &error) {
            EXPECT_EQ(error.kind(), c.kind) << c.sql;
        }
        ASSERT_EQ(console.lines.size(), 1) << c.sql;
        EXPECT_TRUE(console.lines.front().contains(QString::fromLatin1(c.sql))) << c.sql;
    }
}

// A query's statement is kept prepared on the connection and run again: each
// run must see only its own values and the table as it is now, and leave no
// read open that would hold off a writer on another connection.
TEST_F(SQLiteDatabaseTest, KeptStatementRunsAgainOnItsOwnValuesAndTheTableAsItIs)
{
    const QString select = QStringLiteral("SELECT ?, ?");
    EXPECT_EQ(db->query(select, {1, 2}).cell(0, 1).text(), QStringLiteral("2"));
    EXPECT_EQ(db->query(select, {3}).cell(0, 1).text(), QString()); // no value left from the run before

    const QString count = QStringLiteral("SELECT count(*) FROM t");
    EXPECT_EQ(db->query(count).cell(0, 0).text(), QStringLiteral("0"));
    const auto writer = SQLiteDatabase::open(dir.filePath(QStringLiteral("test.db")));
    writer->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    writer->execute(QStringLiteral("INSERT INTO t (i) VALUES (1)"));
    writer->execute(QStringLiteral("COMMIT"));
    EXPECT_EQ(db->query(count).cell(0, 0).text(), QStringLiteral("1"));

    const QString all = QStringLiteral("SELECT * FROM t");
    EXPECT_EQ(db->query(all).columns, 5);
    writer->execute(QStringLiteral("ALTER TABLE t ADD COLUMN added TEXT DEFAULT 'new'"));
    EXPECT_EQ(db->query(all).cell(0, 5).text(), QStringLiteral("new"));
}

// A run that fails leaves its statement fit for the next run.
TEST_F(SQLiteDatabaseTest, KeptStatementRunsAgainAfterAFailedRun)
{
    const QString magnitude = QStringLiteral("SELECT abs(?)");
    CapturedConsole console;
    EXPECT_THROW(db->query(magnitude, {std::numeric_limits<qint64>::min()}), SQLiteError);
    EXPECT_THROW(db->query(magnitude, {1, 2}), SQLiteError);
    EXPECT_EQ(db->query(magnitude, {-5}).cell(0, 0).text(), QStringLiteral("5"));
}

// More texts than the connection keeps: the least recently used make room.
TEST_F(SQLiteDatabaseTest, MoreStatementsThanTheConnectionKeepsAllRun)
{
    const QString often = QStringLiteral("SELECT 'often'");
    for (int n = 0; n < 3 * SQLiteDatabase::statementCacheSize; ++n) {
        EXPECT_EQ(db->query(QStringLiteral("SELECT %1").arg(n)).cell(0, 0).text(), QString::number(n));
        EXPECT_EQ(db->query(often).cell(0, 0).text(), QStringLiteral("often"));
    }
}

TEST_F(SQLiteDatabaseTest, QueryOfNoRowsIsEmptyAndSilent)
{
    db->execute(QStringLiteral("CREATE TABLE nothing_yet (x)"));
    CapturedConsole console;
    EXPECT_EQ(db->query(QStringLiteral("SELECT x FROM nothing_yet")).rowCount(), 0);
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST_F(SQLiteDatabaseTest, ExecuteErrorsCarryTheirCase)
{
    struct Case {
        const char *sql;
        SqlParams parameters;
        SQLiteError::Kind kind;
    };
    db->execute(QStringLiteral("INSERT INTO t (i) VALUES (1)"));
    const std::vector<Case> cases = {
        {"INSERT INTO missing VALUES (1)", {}, SQLiteError::Kind::Prepare},
        {"SELECT * FROM t", {}, SQLiteError::Kind::Step},
        {"INSERT INTO t (i) VALUES (?)", {1, 2}, SQLiteError::Kind::Bind},
    };
    for (const Case &c : cases) {
        try {
            db->execute(QString::fromUtf8(c.sql), c.parameters);
            ADD_FAILURE() << c.sql << " did not throw";
        } catch (const SQLiteError &error) {
            EXPECT_EQ(error.kind(), c.kind) << c.sql;
            EXPECT_FALSE(error.message().isEmpty());
        }
    }
}

TEST_F(SQLiteDatabaseTest, UpdateOfNoRowSucceeds)
{
    EXPECT_NO_THROW(db->execute(QStringLiteral("UPDATE t SET i = 1 WHERE i = 99")));
}

TEST_F(SQLiteDatabaseTest, OpenOfUnreachablePathThrows)
{
    try {
        SQLiteDatabase::open(dir.filePath(QStringLiteral("no/such/folder/x.db")));
        FAIL();
    } catch (const SQLiteError &error) {
        EXPECT_EQ(error.kind(), SQLiteError::Kind::OpenDatabase);
        EXPECT_EQ(error.kindName(), QStringLiteral("OpenDatabase"));
    }
}

TEST_F(SQLiteDatabaseTest, TransactionRollsBackUnlessCommitted)
{
    {
        SQLiteTransaction transaction(*db);
        db->execute(QStringLiteral("INSERT INTO t (i) VALUES (1)"));
        {
            SQLiteTransaction inner(*db); // joins the outer one
            db->execute(QStringLiteral("INSERT INTO t (i) VALUES (2)"));
            inner.commit();
        }
        EXPECT_TRUE(db->inTransaction());
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(db->query(QStringLiteral("SELECT * FROM t")).rowCount(), 0);

    SQLiteTransaction transaction(*db);
    db->execute(QStringLiteral("INSERT INTO t (i) VALUES (3)"));
    transaction.commit();
    EXPECT_EQ(db->query(QStringLiteral("SELECT * FROM t")).rowCount(), 1);
}

// A lock that another program holds for a moment is waited for; one held
// past the busy timeout fails as a lock, which the caller can tell apart.
TEST_F(SQLiteDatabaseTest, ALockHeldForAMomentIsWaitedForAndALongerOneFailsAsALock)
{
    const QString path = dir.filePath(QStringLiteral("test.db"));
    std::promise<void> locked;
    std::thread holder([&path, &locked] {
        const auto other = SQLiteDatabase::open(path);
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        locked.set_value();
        QThread::msleep(200);
        other->execute(QStringLiteral("COMMIT"));
    });
    locked.get_future().wait();
    EXPECT_NO_THROW(db->execute(QStringLiteral("INSERT INTO t (i) VALUES (1)")));
    holder.join();
    EXPECT_EQ(db->query(QStringLiteral("SELECT COUNT(*) FROM t")).cell(0, 0).text(), QStringLiteral("1"));

    const ShortBusyTimeout shortWait;
    const auto other = SQLiteDatabase::open(path);
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    CapturedConsole console;
    try {
        db->query(QStringLiteral("SELECT COUNT(*) FROM t"));
        ADD_FAILURE() << "read through an exclusive lock";
    } catch (const SQLiteError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("database is locked"));
        EXPECT_EQ(error.code(), SQLITE_BUSY);
    }
    other->execute(QStringLiteral("ROLLBACK"));
}

TEST(DataTableTest, FindRowComparesTextForms)
{
    DataTable empty;
    EXPECT_FALSE(empty.findRow(Cell(7)).has_value());

    DataTable table;
    table.addRow({Cell(1), Cell("x")});
    table.addRow({Cell(3.0), Cell("7")});
    CapturedConsole console;
    EXPECT_EQ(table.findRow(Cell(7)), 1);
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("7 == 7")});
    EXPECT_FALSE(table.findRow(Cell(3)).has_value()); // the real 3.0 reads "3.0"
}

TEST(DataTableTest, LookupByIdReadsFirstCellAsInteger)
{
    DataTable table;
    table.addRow({Cell("text"), Cell("first")});
    table.addRow({Cell(5), Cell("five")});
    EXPECT_EQ(table.lookupById(0, 1)->text(), QStringLiteral("first")); // text counts as 0
    EXPECT_EQ(table.lookupById(5, 1)->text(), QStringLiteral("five"));
    EXPECT_FALSE(table.lookupById(6, 1).has_value());
}

TEST(DataTableTest, AddRowCountsAndSetCellReplaces)
{
    DataTable table;
    EXPECT_EQ(table.addRow({Cell(1), Cell(2), Cell(3)}), 3);
    EXPECT_EQ(table.addRow({Cell(4)}), 1);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columns, 1);
    table.setCell(0, 2, Cell(2.5f));
    EXPECT_EQ(table.cell(0, 2).text(), QStringLiteral("2.5"));
}

} // namespace
