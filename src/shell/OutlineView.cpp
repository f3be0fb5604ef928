#include "shell/OutlineView.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/DrawOnTableCellView.h"
#include "shell/MenuOutline.h"

#include <QLabel>
#include <QMouseEvent>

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
    QTreeWidgetItem *row = currentItem();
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
