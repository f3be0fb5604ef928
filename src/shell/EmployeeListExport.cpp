#include "shell/EmployeeListExport.h"

#include "shell/CompanyFileCheck.h"
#include "store/CompanyConnections.h"
#include "store/CsvWriter.h"
#include "store/SQLiteDatabase.h"

#include <QStringList>

namespace {

// The employees of the file, in the order and form the export writes them.
CsvWriter employeeLines(const DataTable &employees)
{
    CsvWriter csv;
    csv.addLine({"First Name", "Last Name", "Middle Initial", "SSN", "Address1", "Address2", "City", "ZipCode", "State",
                 "Phone"});
    for (const DataTable::Row &row : employees.array) {
        QStringList fields;
        for (const Cell &cell : row) {
            QString text = cell.text();
            text.removeIf([](QChar c) { return !CsvWriter::canHold(c); });
            fields.append(text);
        }
        csv.addLine(fields);
    }
    return csv;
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
    return employeeLines(employees).bytes();
}

EmployeeListExport::Outcome EmployeeListExport::writeEmployeeList(const QString &target)
{
    std::shared_ptr<const SQLiteDatabase> db;
    try {
        db = CompanyConnections::current();
    } catch (const SQLiteError &) {
        return {Result::CannotOpenDatabase, {}};
    }
    if (!CompanyFileCheck::holdsCompanyTables(*db))
        return {Result::CannotOpenDatabase, {}};
    DataTable employees;
    try {
        employees = db->query(employeeQuery());
    } catch (const SQLiteError &error) {
        return {Result::CannotReadEmployees, error.message()};
    }
    if (employees.rowCount() == 0)
        return {Result::NothingToExport, {}};

    const QString problem = employeeLines(employees).save(target);
    if (!problem.isEmpty())
        return {Result::WriteFailed, problem};
    return {Result::Written, {}};
}
