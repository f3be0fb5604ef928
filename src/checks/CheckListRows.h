// CheckListRows: the checks a check list shows (paychecks or written checks): their twelve columns and sort orders, by serial number.
#pragma once

#include "checks/Check.h"
#include "widgets/ListRows.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

// Columns: check number, payee, serial number, amount ("%.2f", right
// aligned), memo, the two notes, date (the locale's short date), payee name
// and the three address lines, each sorting by its field (Checkbook). A tick
// is named "Select check" and the check number. The rows are kept as read and
// each becomes its check when first asked for (drawn, sorted, ticked): reading
// a date makes a local date-time, which asks the time zone, and a list of
// thousands shows a few dozen.
class CheckListRows : public ListRows
{
public:
    // How a row read becomes a check: Functions::checkFromPaycheckRow or checkFromCheckRow.
    using Conversion = Check (*)(const DataTable::Row &);

    // The serial number column, which the lists sort by at first.
    static constexpr int serialNumberColumn = 2;

    explicit CheckListRows(Conversion conversion);

    int columnCount() const override;
    QString title(int column) const override;
    bool rightAligned(int column) const override;
    bool sortable(int column) const override;

    void clear() override;
    void append(DataTable rows) override;
    int size() const override { return int(m_rows.size()); }

    qint64 serialNumber(int row) const override;
    QString text(int row, int column) const override;
    QString tickName(int row) const override;
    int compare(int column, int first, int second) const override;

    const Check &check(int row) const;
    // The check a list previews: the one of the serial number, the sample check
    // (sampleCheck) when none is given or none of it is read.
    Check previewed(std::optional<qint64> serialNumber) const;
    // The checks of those serial numbers, in that order; one that is not read is left out.
    std::vector<Check> checks(const std::vector<qint64> &serialNumbers) const;

private:
    Conversion m_conversion;
    std::vector<DataTable::Row> m_rows;
    mutable std::vector<std::unique_ptr<const Check>> m_checks; // made when first asked for
    QHash<qint64, int> m_rowOfSerial;
    // The dates as the date order compares them, worked out at the first sort by date.
    mutable std::vector<qint64> m_instants;
};
