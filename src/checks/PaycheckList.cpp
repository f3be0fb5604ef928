#include "checks/PaycheckList.h"

#include "platform/DatePattern.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"

namespace PaycheckList {

std::unique_ptr<SQLiteReader> reader(std::shared_ptr<const SQLiteDatabase> db, const QDate &from)
{
    // The date column is one of two fixed names (reportDateColumnName). The
    // unary + keeps SQLite from ordering the rows by the check-number index,
    // which would read every paycheck: the pay-date index finds the month's.
    const QString sql
        = QStringLiteral("SELECT Id, CheckNo, FName || ' ' || LName, %1, S122, Memo, '', '', DateSubmitted, "
                         "FName || ' ' || LName, Address1, Address2, City || ', ' || State || ' ' || ZipCode, SSN, 1 "
                         "FROM T105 WHERE DateSubmitted >= ? AND S127 <> 'Manual' "
                         "ORDER BY +CheckNo DESC, Id DESC")
              .arg(reportDateColumnName());
    return std::make_unique<SQLiteReader>(std::move(db), sql, SqlParams{DatePattern::dayBound(from)});
}

void remove(const SQLiteDatabase &db, const std::vector<qint64> &ids)
{
    if (ids.empty())
        return;
    QString marks;
    SqlParams parameters;
    for (const qint64 id : ids) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        parameters.emplace_back(id);
    }
    db.execute(QStringLiteral("DELETE FROM T105 WHERE Id IN (") + marks + QLatin1Char(')'), parameters);
}

} // namespace PaycheckList
