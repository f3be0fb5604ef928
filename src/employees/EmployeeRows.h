// EmployeeRows: the employees the employee list shows: seven columns of their T103 rows, each keyed by its EID.
#pragma once

#include "widgets/ListRows.h"

#include <optional>
#include <vector>

// Columns: first name, middle initial, last name, SSN, address, status
// ("Active" when F124 is "0", else "Inactive") and employee ID, as stored;
// in reading order (by last name), no column sorts.
class EmployeeRows : public ListRows
{
public:
    enum Column : int { FirstName, MiddleInitial, LastName, Ssn, Address, Status, Eid, ColumnCount };

    int columnCount() const override { return ColumnCount; }
    QString title(int column) const override;

    void clear() override { m_rows.clear(); }
    void append(DataTable rows) override;
    int size() const override { return int(m_rows.size()); }

    // The EID, the whole number the row shows.
    qint64 serialNumber(int row) const override;
    QString text(int row, int column) const override;

    // The row of the employee with that EID and SSN; none when the list has none.
    std::optional<int> find(qint64 eid, const QString &ssn) const;

private:
    std::vector<DataTable::Row> m_rows;
};
