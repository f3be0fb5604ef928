#include "CompanyFile.h"

#include "store/CompanyDatabase.h"
#include "store/NumberReading.h"
#include "store/TaxDatabase.h"
#include "support/PreparedCompanyFile.h"
#include "tax/PayrollQueries.h"

#include <QStringList>

#include <map>

namespace {

const QString fileName = QStringLiteral("Tax Test.dat");

// Every tax collected, hourly, 2020-or-later W-4, nothing else set.
const CompanyFile::EmployeeValues standardEmployee{
    {T103::F114, 1}, {T103::F115, 1}, {T103::F116, 1},      {T103::F117, 1},   {T103::F118, 1},        {T103::F119, 1},
    {T103::F124, 0}, {T103::F125, 0}, {T103::pre2019w4, 0}, {T103::Step2c, 0}, {T103::F106, "Single"}, {T103::F107, 0},
};

QString placeholders(std::size_t count)
{
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

CompanyFile::CompanyFile()
    : m_previous{CompanyConnections::folder(), CompanyConnections::fileName()}
{
    const QString path = m_dir.filePath(fileName);
    if (!PreparedCompanyFile::copyTo(path))
        return;
    CompanyConnections::select({m_dir.path(), fileName});
    m_db = openDatabase(path);
    // A test file need not survive a power cut; unsynced writes keep thousands
    // of employees quick to set up.
    if (m_db) {
        m_db->query(QStringLiteral("PRAGMA synchronous = OFF"));
        m_db->query(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    }
}

CompanyFile::~CompanyFile()
{
    CompanyConnections::select(m_previous);
}

const SQLiteDatabase *CompanyFile::taxTables() const
{
    if (!m_taxTables)
        m_taxTables = openTaxDatabase();
    return m_taxTables.get();
}

QString CompanyFile::addEmployee(const QString &ssn, const EmployeeValues &values) const
{
    // Later values of a column replace earlier ones.
    std::map<int, SqlValue> cells;
    for (const auto &[column, value] : standardEmployee)
        cells.insert_or_assign(column, value);
    for (const auto &[column, value] : values)
        cells.insert_or_assign(column, value);
    cells.insert_or_assign(T103::SSN, ssn);
    QStringList names;
    SqlParams parameters;
    for (const auto &[column, value] : cells) {
        names << CompanyColumns::name(T103::columnNames[column]);
        parameters.push_back(value);
    }
    m_db->execute(QStringLiteral("INSERT INTO T103 (%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), placeholders(parameters.size())),
                  parameters);
    return ssn;
}

DataTable::Row CompanyFile::workingRow(const QString &ssn, const PaycheckValues &values) const
{
    QStringList employeeColumns;
    for (const std::string_view name : T103::columnNames)
        employeeColumns << CompanyColumns::name(name);
    m_db->execute(QStringLiteral("DELETE FROM T108"));
    m_db->execute(QStringLiteral("INSERT INTO T108 (%1, S113) SELECT *, 0 FROM T103 WHERE SSN = ?")
                      .arg(employeeColumns.join(QStringLiteral(", "))),
                  {ssn});
    if (!values.empty()) {
        QStringList assignments;
        SqlParams parameters;
        for (const auto &[column, value] : values) {
            assignments << CompanyColumns::name(PaycheckRow::columnNames[column]) + QStringLiteral(" = ?");
            parameters.push_back(value);
        }
        parameters.push_back(ssn);
        m_db->execute(QStringLiteral("UPDATE T108 SET %1 WHERE SSN = ?").arg(assignments.join(QStringLiteral(", "))),
                      parameters);
    }
    const DataTable table = m_db->query(QStringLiteral("SELECT * FROM T108 WHERE SSN = ?"), {ssn});
    return table.rowCount() > 0 ? table.array[0] : DataTable::Row();
}

void CompanyFile::savePaycheck(const DataTable::Row &row) const
{
    QStringList names;
    SqlParams parameters;
    for (int c = 0; c < PaycheckRow::Count && c < int(row.size()); ++c) {
        names << CompanyColumns::name(PaycheckRow::columnNames[c]);
        parameters.push_back(row[c].text());
    }
    m_db->execute(QStringLiteral("INSERT INTO T105 (%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), placeholders(parameters.size())),
                  parameters);
}

DataTable::Row CompanyFile::calculate(DataTable::Row row, const QDateTime &date, YearToDateCaches *caches) const
{
    const YearToDateCaches figures = PaycheckCalculation::calculate(m_db.get(), taxTables(), row, inputsAt(date));
    if (caches)
        *caches = figures;
    return row;
}

PaycheckCalculationInputs CompanyFile::inputsAt(const QDateTime &date) const
{
    PaycheckCalculationInputs inputs;
    inputs.payrollDate = date;
    const DataTable company = m_db->query(QStringLiteral("SELECT * FROM T101"));
    inputs.futaRateText = company.cell(0, T101::FutaRate).text();
    return inputs;
}

double CompanyFile::figure(const DataTable::Row &row, PaycheckRow::Column column)
{
    return column < int(row.size()) ? NumberReading::lenientDouble(row[column].text()) : 0.0;
}

CompanyFile::PaycheckValues CompanyFile::periodOf(const QDateTime &end, const QString &payFrequency,
                                                  PaycheckValues values)
{
    const QString date = PayrollQueries::dateText(end);
    values.emplace_back(PaycheckRow::DateEndPeriod, date);
    values.emplace_back(PaycheckRow::DateStartPeriod, date);
    values.emplace_back(PaycheckRow::DateSubmitted, date);
    values.emplace_back(PaycheckRow::S127, payFrequency);
    return values;
}
