#include "shell/OutlineView.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/DrawOnTableCellView.h"
#include "shell/MenuOutline.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidgetItemIterator>

OutlineView::OutlineView(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One column, so a row is its cell. Selected by rows, a cell that assistive
    // technology toggles would select the row of that number among all rows,
    // not the cell's own row within its group.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFocusPolicy(Qt::StrongFocus);
}

QString OutlineView::selectedTitle() const
{
    return postedTitleOf(currentItem());
}

void OutlineView::selectPostedTitle(const QString &title)
{
    for (QTreeWidgetItemIterator row(this); *row; ++row) {
        if (postedTitleOf(*row) == title) {
            setCurrentItem(*row);
            return;
        }
    }
}

QString OutlineView::postedTitleOf(QTreeWidgetItem *row) const
{
    const auto *cell = row ? qobject_cast<DrawOnTableCellView *>(itemWidget(row, 0)) : nullptr;
    return MenuOutline::postedTitle(cell ? cell->textField()->text() : QString());
}

void OutlineView::keyboardSearch(const QString &)
{ }

// Posts on every click on a row, also when the selection stays (a click on a
// disclosure triangle), so "New Check" opens the paycheck window again each
// time. A click below the last row posts nothing.
void OutlineView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    if (!itemAt(event->position().toPoint()) || !currentItem())
        return;
    postCurrentTitle();
}

void OutlineView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentItem()) {
        postCurrentTitle();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// The selection model selects a row before it makes it current: whether the
// row became current is known once the change is over.
void OutlineView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTreeWidget::selectionChanged(selected, deselected);
    if (!selected.isEmpty())
        QTimer::singleShot(0, this, &OutlineView::chooseRowSelectedFromOutside);
}

void OutlineView::chooseRowSelectedFromOutside()
{
    const QList<QTreeWidgetItem *> chosen = selectedItems();
    if (chosen.isEmpty() || chosen.front() == currentItem())
        return;
    setCurrentItem(chosen.front());
    postCurrentTitle();
}

void OutlineView::postCurrentTitle() const
{
    NotificationCenter::defaultCenter().post(Notifications::selectionChanged, selectedTitle());
}
