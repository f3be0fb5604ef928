#include "forms/941/Form941AdjustmentRows.h"

#include "platform/DatePattern.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

#include <QRegularExpression>

#include <array>

namespace {

struct Kind {
    const char *title;
    const char *code;
};

// The kinds a user adds, in the order of the type list.
constexpr std::array<Kind, 3> kinds{{
    {"7 Current quarter fractions of cents", "7a"},
    {"8 Currnt quarter sick pay", "7b"},
    {"9 Currnt quarter adjustments for tips and group-term life insurance", "7c"},
}};

// F4001 as the adjustments store it: month/day/year without leading zeros.
QString storedDate(const QDate &day)
{
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
}

QString monthText(int month)
{
    return QString::number(month);
}

bool isPlainNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

Form941Notice failure(const QString &what, const SQLiteError &error)
{
    return {QStringLiteral("Failed!"), what.arg(error.message())};
}

} // namespace

const QString Form941AdjustmentRows::automaticCode = QStringLiteral("7a_Cents");
const QString Form941AdjustmentRows::automaticDescription = QStringLiteral("7 Current quarter is fractions of cents");

AdjustmentLine AdjustmentRow::line() const
{
    return Form941AdjustmentRows::lineOf(code);
}

QDate AdjustmentRow::day() const
{
    return DatePattern::parseDate(date, QStringLiteral("MM/dd/yyyy"));
}

bool AdjustmentRow::isAutomatic() const
{
    return code == Form941AdjustmentRows::automaticCode
        || (code == QLatin1String("7a") && description == Form941AdjustmentRows::automaticDescription);
}

QStringList Form941AdjustmentRows::kindTitles()
{
    QStringList titles;
    for (const Kind &kind : kinds)
        titles.append(QLatin1String(kind.title));
    return titles;
}

QString Form941AdjustmentRows::kindCode(int kind)
{
    return QLatin1String(kinds[size_t(kind >= 0 && kind < int(kinds.size()) ? kind : 0)].code);
}

AdjustmentLine Form941AdjustmentRows::lineOf(const QString &code)
{
    if (code == QLatin1String("7a") || code == QLatin1String("7a_Cents"))
        return AdjustmentLine::FractionsOfCents;
    if (code == QLatin1String("7b") || code == QLatin1String("7b_SickPay"))
        return AdjustmentLine::SickPay;
    if (code == QLatin1String("7c") || code == QLatin1String("7c_Tips"))
        return AdjustmentLine::TipsAndLife;
    return AdjustmentLine::None;
}

std::vector<AdjustmentRow> Form941AdjustmentRows::quarterRows(const Form941Period &period) const
{
    const std::array<int, 3> months = period.months();
    const DataTable table
        = m_db.query(QStringLiteral("SELECT Id, F4001, F4002, F4003, F4004, F4005, F4006 FROM T118 "
                                    "WHERE F4004 = ? AND F4005 IN (?, ?, ?) ORDER BY Id"),
                     {period.yearText(), monthText(months[0]), monthText(months[1]), monthText(months[2])});
    std::vector<AdjustmentRow> rows;
    for (const DataTable::Row &cells : table.array) {
        rows.push_back({cells.at(0).toInteger(), cells.at(1).text(), cells.at(2).text(), cells.at(3).text(),
                        cells.at(4).text(), cells.at(5).text(), FormCents::fromCell(cells.at(6))});
    }
    return rows;
}

bool Form941AdjustmentRows::counts(const AdjustmentRow &row, const Form941Period &period)
{
    return row.year == period.yearText() && period.hasMonth(row.month.toInt()) && period.contains(row.day());
}

AdjustmentTotals Form941AdjustmentRows::totals(const std::vector<AdjustmentRow> &rows, const Form941Period &period)
{
    AdjustmentTotals totals;
    for (const AdjustmentRow &row : rows) {
        if (!counts(row, period))
            continue;
        switch (row.line()) {
        case AdjustmentLine::FractionsOfCents:
            totals.fractionsOfCents += row.amount;
            break;
        case AdjustmentLine::SickPay:
            totals.sickPay += row.amount;
            break;
        case AdjustmentLine::TipsAndLife:
            totals.tipsAndLife += row.amount;
            break;
        case AdjustmentLine::None:
            break;
        }
    }
    return totals;
}

std::optional<Form941Notice> Form941AdjustmentRows::add(const Form941Period &period, int kind, const QDate &day,
                                                        const QString &amountText) const
{
    if (!period.contains(day)) {
        return Form941Notice{
            QStringLiteral("Date outside the quarter"),
            QStringLiteral("The adjustment is dated %1, which is not in quarter %2 of %3 (%4 to %5). An adjustment "
                           "dated in another quarter would change that quarter's return; choose a date in this "
                           "quarter.")
                .arg(storedDate(day), period.quarterText(), period.yearText(), storedDate(period.firstDay()),
                     storedDate(period.lastDay()))};
    }
    if (!isPlainNumber(amountText)) {
        return Form941Notice{QStringLiteral("Amount missing"),
                             QStringLiteral("Enter the adjustment's amount as a number, such as 15.25 or -0.03.")};
    }
    const int position = kind >= 0 && kind < int(kinds.size()) ? kind : 0;
    try {
        m_db.execute(QStringLiteral("INSERT INTO T118 (F4001, F4002, F4003, F4004, F4005, F4006) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {storedDate(day), kindCode(position), QString::fromLatin1(kinds[size_t(position)].title),
                      QString::number(day.year()), monthText(day.month()), amountText});
    } catch (const SQLiteError &error) {
        return failure(QStringLiteral("The adjustment is not saved: %1."), error);
    }
    return std::nullopt;
}

std::optional<Form941Notice> Form941AdjustmentRows::remove(qint64 id) const
{
    try {
        m_db.execute(QStringLiteral("DELETE FROM T118 WHERE Id = ?"), {id});
    } catch (const SQLiteError &error) {
        return failure(QStringLiteral("The adjustment is not deleted: %1."), error);
    }
    if (m_db.changes() == 0)
        return Form941Notice{QStringLiteral("Not deleted"),
                             QStringLiteral("The adjustment is no longer stored; nothing was deleted.")};
    return std::nullopt;
}

void Form941AdjustmentRows::storeFractionsOfCents(const Form941Period &period, FormCents::Cents amount) const
{
    const std::array<int, 3> months = period.months();
    SQLiteTransaction transaction(m_db);
    m_db.execute(QStringLiteral("UPDATE T118 SET F4002 = ? WHERE F4002 = '7a' AND F4003 = ?"),
                 {automaticCode, automaticDescription});
    const DataTable found = m_db.query(
        QStringLiteral("SELECT Id FROM T118 WHERE F4002 = ? AND F4004 = ? AND F4005 IN (?, ?, ?) ORDER BY Id"),
        {automaticCode, period.yearText(), monthText(months[0]), monthText(months[1]), monthText(months[2])});
    const QString amountText = FormCents::text(amount);
    if (found.rowCount() > 0) {
        const qint64 id = found.cell(0, 0).toInteger();
        m_db.execute(QStringLiteral("UPDATE T118 SET F4006 = ? WHERE Id = ?"), {amountText, id});
        // The quarter has one such row: a second would count the fractions twice.
        m_db.execute(
            QStringLiteral("DELETE FROM T118 WHERE F4002 = ? AND F4004 = ? AND F4005 IN (?, ?, ?) "
                           "AND Id <> ?"),
            {automaticCode, period.yearText(), monthText(months[0]), monthText(months[1]), monthText(months[2]), id});
    } else {
        m_db.execute(QStringLiteral("INSERT INTO T118 (F4001, F4002, F4003, F4004, F4005, F4006) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {storedDate(period.lastDay()), automaticCode, automaticDescription, period.yearText(),
                      monthText(period.lastMonth()), amountText});
    }
    transaction.commit();
}
