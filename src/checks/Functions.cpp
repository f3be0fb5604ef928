#include "checks/Functions.h"

#include "platform/Clock.h"
#include "platform/DatePattern.h"
#include "store/CompanyColumns.h"

#include <QRegularExpression>

namespace {

constexpr auto checkDatePattern = "yyyyMMdd";

// The date read; the current date and time when it did not read.
QDateTime orNow(const QDateTime &read)
{
    return read.isValid() ? read : Clock::now();
}

Cell cellAt(const DataTable::Row &row, std::size_t position)
{
    return position < row.size() ? row[position] : Cell();
}

} // namespace

namespace Functions {

namespace Cells {

QString text(const DataTable::Row &row, std::size_t position)
{
    return cellAt(row, position).text();
}

qint64 wholeNumber(const DataTable::Row &row, std::size_t position)
{
    // An integer cell's text is its digits: no need to read them back.
    if (const Cell cell = cellAt(row, position); cell.isInteger())
        return cell.toInteger();
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString digits = text(row, position);
    if (!whole.match(digits).hasMatch())
        return 0;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? value : 0;
}

qint64 integer(const DataTable::Row &row, std::size_t position)
{
    return cellAt(row, position).toInteger();
}

double number(const DataTable::Row &row, std::size_t position)
{
    const Cell cell = cellAt(row, position);
    // An integer's or a real's text reads back as its own value.
    if (const std::optional<double> value = cell.toReal())
        return *value;
    return cell.kind() == Cell::Kind::Single ? cell.text().toDouble() : 0.0;
}

} // namespace Cells

namespace {

// The cells both lists' rows hold in the same places: all but the dates.
Check checkOfRow(const DataTable::Row &row)
{
    Check check;
    check.serialNumber = serialNumberOf(row);
    check.checkNumber = Cells::wholeNumber(row, T104::CheckNo);
    check.payee = Cells::text(row, T104::Payee);
    check.amount = Cells::number(row, T104::Amount);
    check.memo = Cells::text(row, T104::Memo);
    check.note1 = Cells::text(row, T104::Note1);
    check.note2 = Cells::text(row, T104::Note2);
    check.payeeName = Cells::text(row, T104::PayeeName);
    check.address1 = Cells::text(row, T104::payeeAddress2);
    check.address2 = Cells::text(row, T104::payeeAddress3);
    check.address3 = Cells::text(row, T104::payeeAddress4);
    check.category = Cells::wholeNumber(row, T104::Category);
    return check;
}

} // namespace

qint64 serialNumberOf(const DataTable::Row &row)
{
    return Cells::integer(row, T104::CheckID);
}

Check checkFromCheckRow(const DataTable::Row &row)
{
    Check check = checkOfRow(row);
    const QString checkDate = Cells::text(row, T104::CheckDate);
    const QDateTime day = DatePattern::parse(checkDate, QLatin1String(checkDatePattern));
    check.date = orNow(day.isValid() ? day : DatePattern::parseStored(checkDate));
    check.createdDate = orNow(DatePattern::parseStored(Cells::text(row, T104::AddDate)));
    return check;
}

Check checkFromPaycheckRow(const DataTable::Row &row)
{
    Check check = checkOfRow(row);
    check.date = DatePattern::parseStored(Cells::text(row, T104::AddDate));
    check.createdDate = check.date;
    return check;
}

std::vector<Check> checksFromCheckTable(const DataTable &table)
{
    std::vector<Check> checks;
    checks.reserve(table.array.size());
    for (const DataTable::Row &row : table.array)
        checks.push_back(checkFromCheckRow(row));
    return checks;
}

} // namespace Functions
