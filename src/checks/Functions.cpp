#include "checks/Functions.h"

#include "platform/Clock.h"
#include "platform/DatePattern.h"

#include <QRegularExpression>

namespace {

// The 12-hour form older rows hold.
constexpr auto twelveHourDateTime = "M'/'d'/'yyyy' 'hh':'mm':'ss' 'a";
constexpr auto checkDatePattern = "yyyyMMdd";

// The date as its own pattern read it; failing that, the text in the 12-hour form
// of older rows; failing that, the current date and time.
QDateTime dateOrFallback(const QDateTime &read, const QString &text)
{
    if (read.isValid())
        return read;
    const QDateTime twelveHour = DatePattern::parse(text, QLatin1String(twelveHourDateTime));
    return twelveHour.isValid() ? twelveHour : Clock::now();
}

std::vector<Check> convertRows(const DataTable &table, Check (*convert)(const DataTable::Row &))
{
    std::vector<Check> checks;
    checks.reserve(table.array.size());
    for (const DataTable::Row &row : table.array)
        checks.push_back(convert(row));
    return checks;
}

Cell cellAt(const DataTable::Row &row, std::size_t position)
{
    return position < row.size() ? row[position] : Cell();
}

}  // namespace

namespace Functions {

namespace Cells {

QString text(const DataTable::Row &row, std::size_t position)
{
    return cellAt(row, position).text();
}

qint64 wholeNumber(const DataTable::Row &row, std::size_t position)
{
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
    switch (cell.kind()) {
    case Cell::Kind::Integer:
    case Cell::Kind::Real:
    case Cell::Kind::Single:
        return cell.text().toDouble();
    case Cell::Kind::Text:
    case Cell::Kind::Other:
        break;
    }
    return 0.0;
}

}  // namespace Cells

namespace {

// The cells both lists' rows hold in the same places: all but the dates.
Check checkOfRow(const DataTable::Row &row)
{
    Check check;
    check.serialNumber = Cells::integer(row, 0);
    check.checkNumber = Cells::wholeNumber(row, 1);
    check.payee = Cells::text(row, 2);
    check.amount = Cells::number(row, 4);
    check.memo = Cells::text(row, 5);
    check.note1 = Cells::text(row, 6);
    check.note2 = Cells::text(row, 7);
    check.payeeName = Cells::text(row, 9);
    check.address1 = Cells::text(row, 10);
    check.address2 = Cells::text(row, 11);
    check.address3 = Cells::text(row, 12);
    check.category = Cells::wholeNumber(row, 14);
    return check;
}

}  // namespace

Check checkFromCheckRow(const DataTable::Row &row)
{
    Check check = checkOfRow(row);
    const QString checkDate = Cells::text(row, 3);
    check.date = dateOrFallback(DatePattern::parse(checkDate, QLatin1String(checkDatePattern)), checkDate);
    const QString addDate = Cells::text(row, 8);
    check.createdDate = dateOrFallback(DatePattern::parseStored(addDate), addDate);
    return check;
}

Check checkFromPaycheckRow(const DataTable::Row &row)
{
    Check check = checkOfRow(row);
    check.date = DatePattern::parseStored(Cells::text(row, 8));
    check.createdDate = check.date;
    return check;
}

std::vector<Check> checksFromPaycheckTable(const DataTable &table)
{
    return convertRows(table, &checkFromPaycheckRow);
}

std::vector<Check> checksFromCheckTable(const DataTable &table)
{
    return convertRows(table, &checkFromCheckRow);
}

}  // namespace Functions
