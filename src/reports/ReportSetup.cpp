#include "reports/ReportSetup.h"

#include "store/CompanyRow.h"
#include "store/SQLiteDatabase.h"

#include <span>

namespace {

// Fills the rows from "Enabled, Description" in ID order; rows the table lacks stay disabled.
void readRows(const SQLiteDatabase &db, const QString &sql, std::span<SetupRow> rows)
{
    const DataTable table = db.query(sql);
    for (int row = 0; row < table.rowCount() && row < int(rows.size()); ++row)
        rows[row] = {table.cell(row, 0).text() == QLatin1String("1"), table.cell(row, 1).text()};
}

} // namespace

ReportSetup ReportSetup::read(const SQLiteDatabase &db)
{
    ReportSetup setup;
    readRows(db, QStringLiteral("SELECT Enabled, Description FROM T201 ORDER BY ID"), setup.wageKinds);
    readRows(db, QStringLiteral("SELECT Enabled, Description FROM T102 ORDER BY ID"), setup.deductions);
    return setup;
}

std::optional<ReportCompany> ReportReading::company(const SQLiteDatabase &db)
{
    const std::optional<CompanyRow> row = CompanyRow::find(db);
    if (!row)
        return std::nullopt;
    return ReportCompany{row->text(T101::CompanyName), row->text(T101::EIN), row->text(T101::TradeName),
                         row->text(T101::StateID), row->text(T101::LocalID)};
}

QString ReportReading::missingCompanyMessage()
{
    return QStringLiteral("The company file holds no company details, so the report shows no company header. "
                          "Enter the company's details in Company Setup.");
}

std::vector<EmployeeChoice> ReportReading::employees(const SQLiteDatabase &db, EmployeeOrder order)
{
    const DataTable table = db.query(order == EmployeeOrder::ByLastName
                                         ? QStringLiteral("SELECT distinct FName, LName, SSN FROM T105 order by LName")
                                         : QStringLiteral("SELECT distinct FName, LName, SSN FROM T105"));
    std::vector<EmployeeChoice> choices;
    for (const DataTable::Row &row : table.array)
        choices.push_back({row[0].text() + QLatin1Char(' ') + row[1].text() + QStringLiteral(" (") + row[2].text()
                               + QLatin1Char(')'),
                           row[2].text()});
    return choices;
}

QStringList ReportReading::withholdingStates(const SQLiteDatabase &db)
{
    QStringList states;
    for (const DataTable::Row &row : db.query(QStringLiteral("SELECT distinct WHState FROM T103")).array)
        states.append(row[0].text());
    return states;
}
