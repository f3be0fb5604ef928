#include "employees/EmployeeRows.h"

#include "store/CompanyColumns.h"

#include <array>
#include <iterator>

namespace {

struct Shown {
    const char *title;
    int source; // the T103 position
};

const std::array<Shown, EmployeeRows::ColumnCount> columns{{
    {"First Name", T103::FName},
    {"MI", T103::MInit},
    {"Last Name", T103::LName},
    {"SSN", T103::SSN},
    {"Address", T103::Address1},
    {"Status", T103::F124},
    {"Employee ID", T103::EID},
}};

} // namespace

QString EmployeeRows::title(int column) const
{
    return QLatin1String(columns[std::size_t(column)].title);
}

void EmployeeRows::append(DataTable rows)
{
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.array.begin()), std::make_move_iterator(rows.array.end()));
}

qint64 EmployeeRows::serialNumber(int row) const
{
    return text(row, Eid).toLongLong();
}

QString EmployeeRows::text(int row, int column) const
{
    const DataTable::Row &cells = m_rows[std::size_t(row)];
    const std::size_t source = std::size_t(columns[std::size_t(column)].source);
    const QString stored = source < cells.size() ? cells[source].text() : QString();
    if (column == Status)
        return stored == QLatin1String("0") ? QStringLiteral("Active") : QStringLiteral("Inactive");
    return stored;
}

std::optional<int> EmployeeRows::find(qint64 eid, const QString &ssn) const
{
    for (int row = 0; row < size(); ++row) {
        if (serialNumber(row) == eid && text(row, Ssn) == ssn)
            return row;
    }
    return std::nullopt;
}
