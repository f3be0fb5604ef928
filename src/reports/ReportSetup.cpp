#include "reports/ReportSetup.h"

#include "store/CompanyRow.h"
#include "store/SQLiteDatabase.h"

#include <span>

namespace {

// Fills the rows from a table's rows in ID order (a fixed table name); rows the table lacks stay disabled.
template <typename Column>
void readRows(const SQLiteDatabase &db, const char *table, Column enabled, Column description, std::span<SetupRow> rows)
{
    const DataTable stored = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)));
    for (int row = 0; row < stored.rowCount() && row < int(rows.size()); ++row)
        rows[row] = {stored.cell(row, enabled).text() == QLatin1String("1"), stored.cell(row, description).text()};
}

} // namespace

ReportSetup ReportSetup::read(const SQLiteDatabase &db)
{
    ReportSetup setup;
    readRows(db, "T201", T201::Enabled, T201::Description, setup.wageKinds);
    readRows(db, "T102", T102::Enabled, T102::Description, setup.deductions);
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
    // Each distinct name and SSN where its first paycheck stands, as SELECT
    // DISTINCT gives them; grouped, they are read from the names index alone
    // rather than from every paycheck.
    const DataTable table = db.query(
        order == EmployeeOrder::ByLastName
            ? QStringLiteral("SELECT FName, LName, SSN FROM T105 GROUP BY LName, FName, SSN ORDER BY LName, min(Id)")
            : QStringLiteral("SELECT FName, LName, SSN FROM T105 GROUP BY LName, FName, SSN ORDER BY min(Id)"));
    std::vector<EmployeeChoice> choices;
    // The cells of a row, in the statement's order.
    enum ChoiceCell { FirstNameCell, LastNameCell, SsnCell };
    for (const DataTable::Row &row : table.array)
        choices.push_back({row[FirstNameCell].text() + QLatin1Char(' ') + row[LastNameCell].text()
                               + QStringLiteral(" (") + row[SsnCell].text() + QLatin1Char(')'),
                           row[SsnCell].text()});
    return choices;
}

QStringList ReportReading::withholdingStates(const SQLiteDatabase &db)
{
    QStringList states;
    for (const DataTable::Row &row : db.query(QStringLiteral("SELECT distinct WHState FROM T103")).array)
        states.append(row[0].text());
    return states;
}
