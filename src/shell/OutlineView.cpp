#include "shell/OutlineView.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/DrawOnTableCellView.h"
#include "shell/MenuOutline.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

OutlineView::OutlineView(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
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
{
}

// Posts on every click on a row, also when the selection stays (a click on a
// disclosure triangle), so "New Check" opens the paycheck window again each
// time. A click below the last row posts nothing.
void OutlineView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    if (!itemAt(event->position().toPoint()) || !currentItem())
        return;
    NotificationCenter::defaultCenter().post(Notifications::selectionChanged, selectedTitle());
}
