#include "checks/CheckListRows.h"

#include "checks/CheckPreview.h"
#include "checks/Checkbook.h"
#include "checks/Functions.h"

#include <QLocale>

#include <array>

namespace {

struct Column {
    const char *title;
    Checkbook::CheckOrder order;
};

using Order = Checkbook::CheckOrder;
const std::array<Column, 12> columns{{
    {"Check No.", Order::checkNumber},
    {"Payee", Order::payee},
    {"Serial No.", Order::serialNumber},
    {"Amount", Order::amount},
    {"Memo", Order::memo},
    {"Note 1", Order::note1},
    {"Note 2", Order::note2},
    {"Date", Order::date},
    {"Payee Name", Order::payeeName},
    {"Address 1", Order::address1},
    {"Address 2", Order::address2},
    {"Address 3", Order::address3},
}};

Order orderOf(int column)
{
    return columns[std::size_t(column)].order;
}

} // namespace

CheckListRows::CheckListRows(Conversion conversion)
    : m_conversion(conversion)
{ }

int CheckListRows::columnCount() const
{
    return int(columns.size());
}

QString CheckListRows::title(int column) const
{
    return QLatin1String(columns[std::size_t(column)].title);
}

bool CheckListRows::rightAligned(int column) const
{
    return orderOf(column) == Order::amount;
}

bool CheckListRows::sortable(int) const
{
    return true;
}

void CheckListRows::clear()
{
    m_rows.clear();
    m_checks.clear();
    m_rowOfSerial.clear();
    m_instants.clear();
}

void CheckListRows::append(DataTable rows)
{
    for (DataTable::Row &row : rows.array) {
        m_rows.push_back(std::move(row));
        m_checks.emplace_back();
        // The first row of a serial number stands for it, as a tick does.
        const qint64 serial = serialNumber(size() - 1);
        if (!m_rowOfSerial.contains(serial))
            m_rowOfSerial.insert(serial, size() - 1);
    }
}

qint64 CheckListRows::serialNumber(int row) const
{
    return Functions::serialNumberOf(m_rows[std::size_t(row)]);
}

const Check &CheckListRows::check(int row) const
{
    std::unique_ptr<const Check> &made = m_checks[std::size_t(row)];
    if (!made)
        made = std::make_unique<const Check>(m_conversion(m_rows[std::size_t(row)]));
    return *made;
}

QString CheckListRows::text(int row, int column) const
{
    const Check &shown = check(row);
    switch (orderOf(column)) {
    case Order::checkNumber:
        return QString::number(shown.checkNumber);
    case Order::payee:
        return shown.payee;
    case Order::serialNumber:
        return QString::number(shown.serialNumber);
    case Order::amount:
        return QString::asprintf("%.2f", shown.amount);
    case Order::memo:
        return shown.memo;
    case Order::note1:
        return shown.note1;
    case Order::note2:
        return shown.note2;
    case Order::date:
        return QLocale().toString(shown.date.date(), QLocale::ShortFormat);
    case Order::payeeName:
        return shown.payeeName;
    case Order::address1:
        return shown.address1;
    case Order::address2:
        return shown.address2;
    case Order::address3:
        return shown.address3;
    }
    return {};
}

QString CheckListRows::tickName(int row) const
{
    return QStringLiteral("Select check %1").arg(check(row).checkNumber);
}

int CheckListRows::compare(int column, int first, int second) const
{
    const Order order = orderOf(column);
    // The lists' first order, which every row read takes its place in: by the row, not its check.
    if (order == Order::serialNumber)
        return Checkbook::compareKeys(serialNumber(first), serialNumber(second));
    if (order != Order::date)
        return Checkbook::compare(order, check(first), check(second));
    // A date's instant takes a time zone look-up: each row's is worked out once.
    for (int row = int(m_instants.size()); row < size(); ++row)
        m_instants.push_back(Checkbook::instant(check(row).date));
    return Checkbook::compareKeys(m_instants[std::size_t(first)], m_instants[std::size_t(second)]);
}

Check CheckListRows::previewed(std::optional<qint64> serialNumber) const
{
    const auto row = serialNumber ? m_rowOfSerial.constFind(*serialNumber) : m_rowOfSerial.constEnd();
    return row != m_rowOfSerial.constEnd() ? check(*row) : sampleCheck();
}

std::vector<Check> CheckListRows::checks(const std::vector<qint64> &serialNumbers) const
{
    std::vector<Check> found;
    found.reserve(serialNumbers.size());
    for (const qint64 serialNumber : serialNumbers) {
        const auto row = m_rowOfSerial.constFind(serialNumber);
        if (row != m_rowOfSerial.constEnd())
            found.push_back(check(*row));
    }
    return found;
}
