#include "forms/941/Form941SavedLines.h"

#include "store/SQLiteDatabase.h"

#include <QStringList>

Cell SavedLinesRow::cell(T117::Column column) const
{
    return size_t(column) < m_cells.size() ? m_cells[size_t(column)] : Cell();
}

bool SavedLinesRow::flag(T117::Column column) const
{
    bool ok = false;
    return cell(column).text().toInt(&ok) == 1 && ok;
}

std::optional<SavedLinesRow> Form941SavedLines::row(const Form941Period &period) const
{
    const DataTable table = m_db.query(QStringLiteral("SELECT ") + CompanyColumns::list(T117::columnNames)
                                           + QStringLiteral(" FROM T117 WHERE F9098 = ? AND F9099 = ? ORDER BY ID"),
                                       {period.yearText(), period.quarterText()});
    if (table.rowCount() == 0)
        return std::nullopt;
    return SavedLinesRow(table.array.front());
}

void Form941SavedLines::ensureRow(const Form941Period &period, const QString &companyState) const
{
    m_db.execute(QStringLiteral("INSERT INTO T117 (F9098, F9099, F9100, F9101, F9105, F9102, F9103, F9106, F9104) "
                                "SELECT ?, ?, 0, 0, 0, 0, 0, 0, ? "
                                "WHERE NOT EXISTS (SELECT 1 FROM T117 WHERE F9098 = ? AND F9099 = ?)"),
                 {period.yearText(), period.quarterText(), companyState, period.yearText(), period.quarterText()});
}

std::optional<Form941Notice> Form941SavedLines::saveWindowLines(const Form941Period &period,
                                                                const WindowLines &lines) const
{
    return update(period,
                  {{T117::F9100, lines.totalAdjustments},
                   {T117::F9101, lines.totalDeposits},
                   {T117::F9102, lines.applyToNextReturn ? 1 : 0},
                   {T117::F9103, lines.sendRefund ? 1 : 0},
                   {T117::F9105, lines.credits},
                   {T117::ERText3, lines.line5f},
                   {T117::i5f, lines.line5f},
                   {T117::i5a1, lines.sickLeaveWages},
                   {T117::i5a2, lines.familyLeaveWages}});
}

std::optional<Form941Notice> Form941SavedLines::update(const Form941Period &period,
                                                       const std::vector<Assignment> &assignments) const
{
    // The names come from the fixed T117 column list.
    QStringList settings;
    SqlParams values;
    for (const auto &[column, value] : assignments) {
        settings.append(QStringLiteral("[%1] = ?").arg(CompanyColumns::name(T117::columnNames[column])));
        values.push_back(value);
    }
    values.emplace_back(period.yearText());
    values.emplace_back(period.quarterText());
    try {
        m_db.execute(QStringLiteral("UPDATE T117 SET ") + settings.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE F9098 = ? AND F9099 = ?"),
                     values);
    } catch (const SQLiteError &error) {
        return Form941Notice{QStringLiteral("Failed!"),
                             QStringLiteral("The lines of quarter %1 of %2 are not saved: %3. The window keeps what "
                                            "you entered.")
                                 .arg(period.quarterText(), period.yearText(), error.message())};
    }
    if (m_db.changes() == 0)
        return Form941Notice{QStringLiteral("Not saved"),
                             QStringLiteral("Quarter %1 of %2 has no saved lines to change, so nothing was saved. "
                                            "Open Form 941 for the quarter, then try again.")
                                 .arg(period.quarterText(), period.yearText())};
    return std::nullopt;
}
