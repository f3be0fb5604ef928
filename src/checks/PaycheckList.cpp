#include "checks/PaycheckList.h"

#include "store/Globals.h"
#include "store/SQLiteDatabase.h"

namespace PaycheckList {

DataTable read(const SQLiteDatabase &db, const QDate &from)
{
    // The date column is one of two fixed names (reportDateColumnName).
    const QString sql = QStringLiteral(
        "SELECT Id, CheckNo, FName || ' ' || LName, %1, S122, Memo, '', '', DateSubmitted, "
        "FName || ' ' || LName, Address1, Address2, City || ', ' || State || ' ' || ZipCode, SSN, 1 "
        "FROM T105 WHERE strftime('%Y-%m-%d', DateSubmitted) >= strftime('%Y-%m-%d', ?) AND S127 <> 'Manual' "
        "ORDER BY CheckNo DESC, Id DESC").arg(reportDateColumnName());
    return db.query(sql, {from.startOfDay().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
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

}  // namespace PaycheckList
