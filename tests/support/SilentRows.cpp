#include "support/SilentRows.h"

#include <QAbstractItemView>

std::vector<QModelIndex> silentRows(const QAbstractItemView &view)
{
    std::vector<QModelIndex> silent;
    const QAbstractItemModel *model = view.model();
    if (!model)
        return silent;
    std::vector<QModelIndex> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.push_back(model->index(row, 0));
    while (!rows.empty()) {
        const QModelIndex index = rows.back();
        rows.pop_back();
        const QString spoken = index.data(Qt::AccessibleTextRole).toString() + index.data(Qt::DisplayRole).toString();
        if (spoken.trimmed().isEmpty())
            silent.push_back(index);
        for (int row = 0; row < model->rowCount(index); ++row)
            rows.push_back(model->index(row, 0, index));
    }
    return silent;
}
