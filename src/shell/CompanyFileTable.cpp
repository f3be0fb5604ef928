#include "shell/CompanyFileTable.h"

#include "shell/CompanyFolder.h"

#include <QHeaderView>
#include <QLocale>

namespace {

enum Column { AccountName, AccountDate, ColumnCount };

QTableWidgetItem *cellItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

CompanyFileTable::CompanyFileTable(QWidget *parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("accountsTable"));
    setHorizontalHeaderLabels({tr("Account"), tr("Created")});
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(AccountName, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(AccountDate, QHeaderView::ResizeToContents);
}

void CompanyFileTable::load(const QString &folder)
{
    const std::vector<CompanyFileEntry> entries = CompanyFolder::list(folder);
    clearContents();
    rows.clear();
    setRowCount(int(entries.size()));
    const QLocale locale;
    for (int row = 0; row < int(entries.size()); ++row) {
        const CompanyFileEntry &entry = entries[size_t(row)];
        rows.append(entry.name);
        setItem(row, AccountName, cellItem(entry.name));
        const QString date = entry.created ? locale.toString(entry.created->date(), QLocale::ShortFormat) : QString();
        setItem(row, AccountDate, cellItem(date));
    }
}

std::optional<QString> CompanyFileTable::selectedName() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    return rows.at(selected.constFirst().row());
}
