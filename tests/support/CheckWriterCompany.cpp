#include "support/CheckWriterCompany.h"

#include "checkwriter/WrittenChecks.h"

Check CheckWriterCompany::saveCheck(const QString &payee, double amount, const QDate &date, qint64 category) const
{
    Check check;
    check.checkNumber = WrittenChecks::currentCheckNumber(db());
    check.payee = payee;
    check.amount = amount;
    check.memo = QStringLiteral("March");
    check.date = QDateTime(date, QTime(12, 0));
    check.payeeName = payee;
    check.address1 = QStringLiteral("1 Main St");
    check.category = category;
    check.serialNumber = WrittenChecks::insertNew(db(), check);
    return check;
}

void CheckWriterCompany::addCategory(qint64 id, const QString &name) const
{
    db().execute(QStringLiteral("INSERT INTO T111 (id, Field1) VALUES (?, ?)"), {id, name});
}

qint64 CheckWriterCompany::currentCheckNumber() const
{
    return WrittenChecks::currentCheckNumber(db());
}

int CheckWriterCompany::rowCount(const QString &table) const
{
    // Only the two fixed table names of these tests.
    const QString sql = table == QLatin1String("T111") ? QStringLiteral("SELECT COUNT(*) FROM T111")
                                                       : QStringLiteral("SELECT COUNT(*) FROM T104");
    return int(db().query(sql).cell(0, 0).text().toInt());
}

void CheckWriterCompany::refuse(const char *statementKind) const
{
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                     .arg(QLatin1String(statementKind)));
}
