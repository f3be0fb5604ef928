#include "checks/PaycheckDetail.h"

#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "tax/Exact.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <initializer_list>

namespace {

constexpr int shownColumns = PaycheckRow::Memo + 1;
constexpr int memoLength = 250;

Exact value(const DataTable::Row &row, PaycheckRow::Column column)
{
    return Exact::ofText(row.at(column).text());
}

// The sum to the cent, in the stored text form of a money figure.
QString centsText(const Exact &sum)
{
    return Cell(sum.cents()).text();
}

QString sumText(const DataTable::Row &row, std::initializer_list<PaycheckRow::Column> columns)
{
    Exact sum;
    for (const PaycheckRow::Column column : columns)
        sum += value(row, column);
    return centsText(sum);
}

void updateOne(const SQLiteDatabase &db, const QString &sql, const SqlParams &parameters)
{
    db.execute(sql, parameters);
    if (db.changes() == 0)
        throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("The paycheck is no longer in the company file."));
}

} // namespace

namespace PaycheckDetail {

std::optional<DataTable::Row> load(const SQLiteDatabase &db, qint64 id)
{
    const DataTable table
        = db.query(QStringLiteral("SELECT ") + CompanyColumns::list(PaycheckRow::columnNames, 0, shownColumns)
                       + QStringLiteral(" FROM T105 WHERE Id = ?"),
                   {id});
    if (table.rowCount() == 0)
        return std::nullopt;
    return table.array.front();
}

Totals totals(const DataTable::Row &paycheck)
{
    using namespace PaycheckRow;
    Exact deductions;
    for (const Column amount : {s1247, s1246, S1245, S1244, S1243, S1242, S1241}) {
        if (!paycheck.at(amount).text().isEmpty())
            deductions += value(paycheck, amount);
    }
    return {
        .income = sumText(paycheck, {S118}),
        .ficaTaxable = sumText(paycheck, {S120}),
        .taxable = sumText(paycheck, {S119}),
        .netPay = sumText(paycheck, {S122}),
        .deductions = centsText(deductions),
        .employeeTax = sumText(paycheck, {S111, S109, S110, S112, S113}),
        .employerTax = sumText(paycheck, {EmployerSocialSecurity, EmployerMedicare, S114, S115}),
    };
}

QString deductionCaption(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    const int kind = stored.right(1).toInt();
    return stored.chopped(1) + (kind >= 4 ? QStringLiteral(" (%)") : QStringLiteral(" ($)"));
}

QString storedMemo(const QString &typed)
{
    const QString memo = removeQuotes(typed);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, memo);
    int count = 0;
    while (characters.toNextBoundary() != -1) {
        if (++count == memoLength)
            return memo.left(characters.position());
    }
    return memo;
}

CheckNumberCheck checkNumber(const SQLiteDatabase &db, const QString &typed)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,18}$"));
    const QString number = typed.trimmed();
    if (!digits.match(number).hasMatch())
        return CheckNumberCheck::NotWhole;
    if (db.query(QStringLiteral("SELECT Id FROM T105 WHERE CheckNo = ?"), {number.toLongLong()}).rowCount() > 0)
        return CheckNumberCheck::Taken;
    return CheckNumberCheck::Free;
}

void saveMemo(const SQLiteDatabase &db, qint64 id, const QString &memo)
{
    updateOne(db, QStringLiteral("UPDATE T105 SET Memo = ? WHERE Id = ?"), {memo, id});
}

void saveCheckNumber(const SQLiteDatabase &db, qint64 id, qint64 checkNumber)
{
    updateOne(db, QStringLiteral("UPDATE T105 SET CheckNo = ? WHERE Id = ?"), {checkNumber, id});
}

} // namespace PaycheckDetail
