#include "checkwriter/WrittenChecks.h"

#include "checks/Functions.h"
#include "store/BankSetupRow.h"
#include "store/CompanyColumns.h"
#include "store/SQLiteTransaction.h"

namespace WrittenChecks {

namespace {

const QString dayPattern = QStringLiteral("yyyyMMdd");
const QString addDatePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The 14 written columns, CheckID first, bound in this order.
SqlParams rowValues(const Check &check)
{
    return {check.serialNumber,
            check.checkNumber,
            check.payee,
            check.date.toString(dayPattern),
            check.amount,
            check.memo,
            check.note1,
            check.note2,
            check.date.toString(addDatePattern),
            check.payeeName,
            check.address1,
            check.address2,
            check.address3,
            check.category};
}

} // namespace

std::unique_ptr<SQLiteReader> checksSince(std::shared_ptr<const SQLiteDatabase> db, const QDate &from)
{
    return std::make_unique<SQLiteReader>(
        std::move(db), QStringLiteral("SELECT * FROM T104 WHERE CheckDate >= ? ORDER BY CheckID DESC"),
        SqlParams{from.toString(dayPattern)});
}

std::vector<Check> checksBetween(const SQLiteDatabase &db, const QDate &from, const QDate &to)
{
    return Functions::checksFromCheckTable(
        db.query(QStringLiteral("SELECT * FROM T104 WHERE CheckDate >= ? AND CheckDate <= ? ORDER BY CheckID DESC"),
                 {from.toString(dayPattern), to.toString(dayPattern)}));
}

std::optional<Check> find(const SQLiteDatabase &db, qint64 checkId)
{
    const DataTable table = db.query(QStringLiteral("SELECT * FROM T104 WHERE CheckID = ?"), {checkId});
    if (table.array.empty())
        return std::nullopt;
    return Functions::checkFromCheckRow(table.array.front());
}

std::vector<QString> payees(const SQLiteDatabase &db)
{
    const DataTable table = db.query(QStringLiteral("Select Distinct payee from T104 order by Payee"));
    std::vector<QString> names;
    names.reserve(table.array.size());
    for (const DataTable::Row &row : table.array)
        names.push_back(Functions::Cells::text(row, 0));
    return names;
}

std::optional<Check> firstCheckToPayee(const SQLiteDatabase &db, const QString &payee)
{
    const DataTable table = db.query(QStringLiteral("SELECT * FROM T104 WHERE Payee = ?"), {payee});
    if (table.array.empty())
        return std::nullopt;
    return Functions::checkFromCheckRow(table.array.front());
}

qint64 currentCheckNumber(const SQLiteDatabase &db)
{
    const std::optional<BankSetupRow> setup = BankSetupRow::find(db);
    if (!setup)
        return 0;
    return Functions::Cells::wholeNumber(setup->cells(), T100::CurrentCheckNo);
}

qint64 nextCheckId(const SQLiteDatabase &db)
{
    const DataTable table = db.query(QStringLiteral("SELECT * FROM T104 order by checkID DESC LIMIT 1"));
    const qint64 base = table.array.empty() ? 1 : Functions::Cells::wholeNumber(table.array.front(), T104::CheckID);
    return base + 1;
}

qint64 insertNew(const SQLiteDatabase &db, const Check &check)
{
    SQLiteTransaction transaction(db);
    Check stored = check;
    stored.serialNumber = nextCheckId(db);
    db.execute(QStringLiteral("INSERT INTO T104 (CheckID, CheckNo, Payee, CheckDate, Amount, Memo, Note1, Note2, "
                              "AddDate, payeeAddress1, payeeAddress2, payeeAddress3, payeeAddress4, ExField2) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               rowValues(stored));
    db.execute(QStringLiteral("UPDATE T100 SET CurrentCheckNo = ?"), {stored.checkNumber + 1});
    transaction.commit();
    return stored.serialNumber;
}

bool update(const SQLiteDatabase &db, const Check &check)
{
    SqlParams values = rowValues(check);
    values.push_back(check.serialNumber);
    db.execute(QStringLiteral("UPDATE T104 SET CheckID = ?, CheckNo = ?, Payee = ?, CheckDate = ?, Amount = ?, "
                              "Memo = ?, Note1 = ?, Note2 = ?, AddDate = ?, payeeAddress1 = ?, payeeAddress2 = ?, "
                              "payeeAddress3 = ?, payeeAddress4 = ?, ExField2 = ? WHERE CheckID = ?"),
               values);
    return db.changes() > 0;
}

void remove(const SQLiteDatabase &db, const std::vector<qint64> &checkIds)
{
    if (checkIds.empty())
        return;
    // One placeholder per check; the statement's text holds nothing but "?".
    QStringList marks;
    SqlParams values;
    for (const qint64 id : checkIds) {
        marks << QStringLiteral("?");
        values.emplace_back(id);
    }
    db.execute(QStringLiteral("DELETE FROM T104 WHERE CheckID IN (%1)").arg(marks.join(QLatin1String(", "))), values);
}

} // namespace WrittenChecks
