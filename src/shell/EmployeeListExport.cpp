#include "shell/EmployeeListExport.h"

#include "shell/CompanyFileCheck.h"
#include "store/SQLiteDatabase.h"

#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// NUL and the other control characters (tab and line breaks aside) have no
// place in a CSV field: spreadsheet programs stop reading or garble the line.
bool csvCanHold(QChar c)
{
    return c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString csvField(const QString &stored)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    QString text = stored;
    text.removeIf([](QChar c) { return !csvCanHold(c); });
    const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) { return needsQuotes.contains(c); });
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QString EmployeeListExport::proposedFileName(const QDate &day)
{
    return QStringLiteral("Employee") + day.toString(QStringLiteral("MM'-'dd'-'yyyy"));
}

QString EmployeeListExport::employeeQuery()
{
    return QStringLiteral("SELECT [FName], [LName], [MInit], [SSN], [Address1], [Address2], [City], "
                          "[ZipCode], [State], [Phone] FROM T103");
}

QByteArray EmployeeListExport::csvText(const DataTable &employees)
{
    QString text = QStringLiteral("First Name,Last Name,Middle Initial,SSN,Address1,Address2,City,ZipCode,State,Phone")
                   + lineEnd;
    for (const DataTable::Row &row : employees.array) {
        QStringList fields;
        for (const Cell &cell : row)
            fields.append(csvField(cell.text()));
        text += fields.join(QLatin1Char(',')) + lineEnd;
    }
    return text.toUtf8();
}

EmployeeListExport::Outcome EmployeeListExport::writeEmployeeList(const QString &databasePath, const QString &target)
{
    const std::unique_ptr<SQLiteDatabase> db = CompanyFileCheck::openCompanyDatabase(databasePath);
    if (!db)
        return {Result::CannotOpenDatabase, {}};
    DataTable employees;
    try {
        employees = db->query(employeeQuery());
    } catch (const SQLiteError &error) {
        return {Result::CannotReadEmployees, error.message()};
    }
    if (employees.rowCount() == 0)
        return {Result::NothingToExport, {}};

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {Result::WriteFailed, file.errorString()};
    file.write(csvText(employees));
    if (!file.commit())
        return {Result::WriteFailed, file.errorString()};
    return {Result::Written, {}};
}
