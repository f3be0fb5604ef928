#include "widgets/ListTable.h"

#include "widgets/ListFill.h"
#include "widgets/TickDelegate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The rows spread over the list that the columns fit when a fill ends: enough
// to meet the long texts of each column, few enough to measure in a moment
// however long the list.
constexpr int fitSampleRows = 500;

} // namespace

ListTable::ListTable(std::shared_ptr<ListRows> rows, ListModel::Ticks ticks, QWidget *parent)
    : QTableView(parent)
    , m_model(new ListModel(std::move(rows), ticks, this))
    , m_fill(new ListFill(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // One height for every row, so that the view places rows without asking for them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths fit the rows in view: measuring every row would cost as much as reading it.
    horizontalHeader()->setResizeContentsPrecision(0);
    connect(m_model, &ListModel::ticksChanged, this, &ListTable::ticksChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                if (roles.contains(Qt::CheckStateRole))
                    tellTicks(first.row(), last.row());
            });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (m_model->rowsColumn(index.column()) >= 0)
            Q_EMIT rowDoubleClicked(m_model->serialNumberAt(index.row()));
    });
    connect(m_fill, &ListFill::finished, this, &ListTable::fillEnded);
    connect(m_fill, &ListFill::failed, this, [this](const SQLiteError &error) {
        clear();
        Q_EMIT fillFailed(error);
    });
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListTable::headerClicked);
    if (!m_model->hasTicks())
        return;
    setItemDelegateForColumn(0, new TickDelegate(this));
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The corner button selects every row; the ticks, not the highlight, are the selection.
    setCornerButtonEnabled(false);
    for (QAbstractButton *corner : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        corner->setAccessibleName(QStringLiteral("Select all rows"));
}

ListTable::~ListTable() = default;

void ListTable::fill(std::unique_ptr<SQLiteReader> reader, bool tickAll)
{
    m_model->restart(tickAll);
    viewport()->setCursor(Qt::BusyCursor);
    bool sized = false;
    m_fill->start(std::move(reader), [this, sized](DataTable rows) mutable {
        m_model->append(std::move(rows));
        if (sized)
            return;
        resizeColumnsToContents();
        sized = true;
    });
}

void ListTable::clear()
{
    m_fill->stop();
    m_model->restart(false);
    viewport()->unsetCursor();
}

bool ListTable::isFilling() const
{
    return m_fill->running();
}

void ListTable::fillEnded()
{
    viewport()->unsetCursor();
    fitColumnsToRows();
    Q_EMIT filled();
}

void ListTable::fitColumnsToRows()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    std::vector<int> sample;
    const int step = (rows + fitSampleRows - 1) / fitSampleRows;
    for (int row = 0; row < rows; row += step)
        sample.push_back(row);
    const int top = std::max(0, rowAt(0));
    const int shownRows = viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
    for (int row = top; row < std::min(rows, top + shownRows); ++row)
        sample.push_back(row);
    // The widest text by one font's measure; the delegate then sizes its cell, margins and all.
    const QFontMetrics metrics(font());
    const int grid = showGrid() ? 1 : 0; // the grid line takes a pixel of the cell, as the table's own fit counts it
    for (int column = m_model->hasTicks() ? 1 : 0; column < m_model->columnCount(); ++column) {
        int widestRow = sample.front();
        int widest = -1;
        for (const int row : sample) {
            const int advance = metrics.horizontalAdvance(m_model->index(row, column).data().toString());
            if (advance > widest) {
                widest = advance;
                widestRow = row;
            }
        }
        const int fitted = sizeHintForIndex(m_model->index(widestRow, column)).width() + grid;
        // Never narrower than before, so that no text already whole is cut.
        setColumnWidth(column, std::max({columnWidth(column), fitted, horizontalHeader()->sectionSizeHint(column)}));
    }
}

void ListTable::setOrder(int rowsColumn, bool ascending)
{
    m_model->sortBy(rowsColumn, ascending);
}

void ListTable::headerClicked(int section)
{
    const int column = m_model->rowsColumn(section);
    if (column < 0 || !m_model->rows().sortable(column))
        return;
    m_ascending = section == m_clickedSection ? !m_ascending : true;
    m_clickedSection = section;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_model->sortBy(column, m_ascending);
    m_model->clearTicks();
    Q_EMIT ticksChanged(true);
}

// Qt tells a screen reader nothing of a tick that changes. The rows in view and
// the current one are told: a list unticked at once need not tell every row.
void ListTable::tellTicks(int first, int last)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *cells = list ? list->tableInterface() : nullptr;
    if (!cells)
        return;
    const int top = std::max(first, rowAt(0));
    const int bottom = rowAt(viewport()->height() - 1);
    const int shownLast = std::min(last, bottom < 0 ? m_model->rowCount() - 1 : bottom);
    std::vector<int> told;
    for (int row = top; row >= 0 && row <= shownLast; ++row)
        told.push_back(row);
    if (const int current = currentIndex().row();
        current >= first && current <= last && std::find(told.begin(), told.end(), current) == told.end())
        told.push_back(current);
    QAccessible::State ticked;
    ticked.checked = true;
    for (const int row : told) {
        QAccessibleStateChangeEvent event(cells->cellAt(row, 0), ticked);
        QAccessible::updateAccessibility(&event);
    }
}

void ListTable::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    if (m_model->hasTicks() && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier
        && current.isValid()) {
        m_model->setTicked(current.row(), !m_model->isTicked(current.row()));
        return;
    }
    QTableView::keyPressEvent(event);
}
