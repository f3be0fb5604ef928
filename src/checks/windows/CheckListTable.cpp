#include "checks/windows/CheckListTable.h"

#include "widgets/Alerts.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLocale>

#include <array>

namespace {

struct Column {
    const char *title;
    Checkbook::CheckOrder order;
};

using Order = Checkbook::CheckOrder;
// The columns after the tick box.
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

QString cellText(const Check &check, Order order)
{
    switch (order) {
    case Order::checkNumber: return QString::number(check.checkNumber);
    case Order::payee: return check.payee;
    case Order::serialNumber: return QString::number(check.serialNumber);
    case Order::amount: return QString::asprintf("%.2f", check.amount);
    case Order::memo: return check.memo;
    case Order::note1: return check.note1;
    case Order::note2: return check.note2;
    case Order::date: return QLocale().toString(check.date.date(), QLocale::ShortFormat);
    case Order::payeeName: return check.payeeName;
    case Order::address1: return check.address1;
    case Order::address2: return check.address2;
    case Order::address3: return check.address3;
    }
    return {};
}

}  // namespace

CheckListTable::CheckListTable(QWidget *parent)
    : QTableWidget(0, int(columns.size()) + 1, parent)
{
    setObjectName(QStringLiteral("checkListView"));
    setAccessibleName(QStringLiteral("Checks"));
    QStringList titles{QString()};
    for (const Column &column : columns)
        titles.append(QLatin1String(column.title));
    setHorizontalHeaderLabels(titles);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // The corner button selects every row; the ticks, not the highlight, are the selection.
    setCornerButtonEnabled(false);
    for (QAbstractButton *corner : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        corner->setAccessibleName(QStringLiteral("Select all rows"));
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CheckListTable::sortByColumn);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < int(m_shown.size()))
            Q_EMIT checkDoubleClicked(m_shown[std::size_t(row)]);
    });
}

void CheckListTable::setChecks(std::vector<Check> checks, bool selectAll)
{
    m_checkbook = Checkbook(std::move(checks));
    m_selectAll = selectAll;
    fillRows();
}

void CheckListTable::fillRows()
{
    m_shown = m_checkbook.sortedChecks(m_order, m_ascending);
    m_selection.clear();
    if (m_selectAll)
        m_selection.selectAll(m_shown);
    clearContents();
    setRowCount(int(m_shown.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const Check &check = m_shown[std::size_t(row)];
        auto *cell = new SelectButtonsTableViewCell(this);
        cell->bind(this, row, check, m_selection.contains(check.serialNumber));
        setCellWidget(row, 0, cell);
        for (std::size_t column = 0; column < columns.size(); ++column) {
            auto *item = new QTableWidgetItem(cellText(check, columns[column].order));
            if (columns[column].order == Order::amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, int(column) + 1, item);
        }
    }
    resizeColumnsToContents();
}

const Check *CheckListTable::highlightedCheck() const
{
    const int row = currentRow();
    if (row < 0 || row >= int(m_shown.size()) || !selectionModel()->isRowSelected(row, QModelIndex()))
        return nullptr;
    return &m_shown[std::size_t(row)];
}

SelectButtonsTableViewCell *CheckListTable::tickCell(int row) const
{
    return qobject_cast<SelectButtonsTableViewCell *>(cellWidget(row, 0));
}

void CheckListTable::selectButtonToggled(int, bool isOn, const Check &check)
{
    m_selectAll = false;
    const bool firstChanged = m_selection.toggle(check, isOn);
    Q_EMIT selectionChanged(firstChanged);
}

void CheckListTable::sortByColumn(int column)
{
    if (column < 1 || column > int(columns.size()))
        return;
    const Order order = columns[std::size_t(column - 1)].order;
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    m_order = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_selectAll = false;
    fillRows();
    Q_EMIT selectionChanged(true);
}

std::vector<Check> CheckListTable::checksToPrint() const
{
    std::vector<Check> checks = m_selection.checks();
    if (checks.empty())
        showAlert(QStringLiteral("You must select at least one check to print"),
                  QStringLiteral("You currently have 0 checks selected. Click the checkbox in the row of the check "
                                 "you want to select."));
    return checks;
}
