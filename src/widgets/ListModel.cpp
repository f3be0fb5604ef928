#include "widgets/ListModel.h"

#include <algorithm>
#include <numeric>

ListModel::ListModel(std::shared_ptr<ListRows> rows, Ticks ticks, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_ticks(ticks)
{ }

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows->columnCount() + (hasTicks() ? 1 : 0);
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int column = rowsColumn(index.column());
    if (column < 0) {
        switch (role) {
        case Qt::CheckStateRole:
            return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
        case Qt::AccessibleTextRole:
            return m_rows->tickName(rowAt(index.row()));
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return m_rows->text(rowAt(index.row()), column);
    case Qt::TextAlignmentRole:
        return m_rows->rightAligned(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const int column = rowsColumn(section);
    if (role == Qt::DisplayRole)
        return column < 0 ? QString() : m_rows->title(column);
    if (role == Qt::AccessibleTextRole && column < 0)
        return QStringLiteral("Select");
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return rowsColumn(index.column()) < 0 ? shown | Qt::ItemIsUserCheckable : shown;
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || rowsColumn(index.column()) >= 0)
        return false;
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void ListModel::restart(bool tickAll)
{
    beginResetModel();
    m_rows->clear();
    m_order.clear();
    m_selection.clear();
    m_allTicked = tickAll;
    endResetModel();
}

void ListModel::append(DataTable rows)
{
    const int first = m_rows->size();
    m_rows->append(std::move(rows));
    std::vector<int> added(std::size_t(m_rows->size() - first));
    std::iota(added.begin(), added.end(), first);
    if (added.empty())
        return;
    const auto order = [this](int a, int b) { return before(a, b); };
    std::stable_sort(added.begin(), added.end(), order);
    // Rows read in the list's order go to its end, which is what a view redraws least.
    if (m_order.empty() || !before(added.front(), m_order.back())) {
        beginInsertRows({}, rowCount(), rowCount() + int(added.size()) - 1);
        m_order.insert(m_order.end(), added.begin(), added.end());
        endInsertRows();
        return;
    }
    std::vector<int> merged;
    merged.reserve(m_order.size() + added.size());
    std::merge(m_order.begin(), m_order.end(), added.begin(), added.end(), std::back_inserter(merged), order);
    reorder(std::move(merged));
}

void ListModel::sortBy(int rowsColumn, bool ascending)
{
    m_sortColumn = rowsColumn;
    m_ascending = ascending;
    std::vector<int> sorted = m_order;
    std::sort(sorted.begin(), sorted.end(), [this](int a, int b) { return before(a, b); });
    reorder(std::move(sorted));
}

bool ListModel::before(int first, int second) const
{
    if (m_sortColumn >= 0) {
        const int comparison = m_rows->compare(m_sortColumn, first, second);
        if (comparison != 0)
            return m_ascending ? comparison < 0 : comparison > 0;
    }
    return first < second;
}

void ListModel::reorder(std::vector<int> order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> positionOfRow(order.size());
    for (std::size_t position = 0; position < order.size(); ++position)
        positionOfRow[std::size_t(order[position])] = int(position);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // Made with createIndex: the order may be longer than the one the indexes were made in.
    for (const QModelIndex &index : before)
        after.append(createIndex(positionOfRow[std::size_t(rowAt(index.row()))], index.column()));
    m_order = std::move(order);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ListModel::isTicked(int position) const
{
    return m_allTicked || m_selection.contains(serialNumberAt(position));
}

void ListModel::setTicked(int position, bool ticked)
{
    if (m_allTicked) {
        m_selection.selectAll(tickedSerialNumbers());
        m_allTicked = false;
    }
    const bool firstChanged = m_selection.toggle(serialNumberAt(position), ticked);
    const QModelIndex tick = index(position, 0);
    Q_EMIT dataChanged(tick, tick, {Qt::CheckStateRole});
    Q_EMIT ticksChanged(firstChanged);
}

void ListModel::clearTicks()
{
    m_selection.clear();
    m_allTicked = false;
    if (hasTicks() && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

std::vector<qint64> ListModel::tickedSerialNumbers() const
{
    if (!m_allTicked)
        return m_selection.serialNumbers();
    std::vector<qint64> all;
    all.reserve(m_order.size());
    for (const int row : m_order)
        all.push_back(m_rows->serialNumber(row));
    return all;
}
