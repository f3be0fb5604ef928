#include "shell/LeftMenuController.h"

#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "shell/DrawOnTableCellView.h"
#include "shell/MenuOutline.h"
#include "shell/OutlineView.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Row height: the cell and the 6 points between rows.
constexpr int rowHeight = 24;

} // namespace

LeftMenuController::LeftMenuController(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LeftMenuController"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    leftoutlineView = new OutlineView(this);
    leftoutlineView->setObjectName(QStringLiteral("leftoutlineView"));
    leftoutlineView->setAccessibleName(tr("Menu"));
    layout->addWidget(leftoutlineView);
    buildRows();

    for (const QString &scene : MenuOutline::pageScenes())
        pageForScene(scene);
}

QWidget *LeftMenuController::controllerForTitle(const QString &title)
{
    return pageForScene(MenuOutline::pageSceneForTitle(title));
}

void LeftMenuController::keepPage(QWidget *page)
{
    page->hide();
    page->setParent(this);
}

// Makes the page once; a scene that has not been registered yet is asked for
// again next time (the storyboard writes its console line each time).
QWidget *LeftMenuController::pageForScene(const QString &scene)
{
    QPointer<QWidget> &page = m_pages[scene];
    if (!page) {
        page = Storyboard::instantiate(MenuOutline::pageStoryboard(), scene, this);
        if (page)
            page->hide();
    }
    return page;
}

void LeftMenuController::buildRows()
{
    for (const MenuItem &item : MenuOutline::topLevelItems()) {
        QTreeWidgetItem *row = addRow(nullptr, item);
        for (const MenuItem &child : MenuOutline::children(item.title))
            addRow(row, child);
    }
}

QTreeWidgetItem *LeftMenuController::addRow(QTreeWidgetItem *parentRow, const MenuItem &item)
{
    auto *row = parentRow ? new QTreeWidgetItem(parentRow) : new QTreeWidgetItem(leftoutlineView);
    row->setSizeHint(0, QSize(0, rowHeight));
    if (item.kind == MenuItem::Kind::Group)
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);

    // The row's cell is a widget of its own, which a screen reader does not read: the row says its title.
    row->setData(0, Qt::AccessibleTextRole,
                 item.kind == MenuItem::Kind::Separator ? QStringLiteral("Separator") : item.title);
    auto *cell = new DrawOnTableCellView(leftoutlineView);
    cell->textField()->setText(item.title);
    if (item.kind == MenuItem::Kind::Separator) {
        // A line, not a choice: the arrow keys pass over it.
        row->setFlags(Qt::NoItemFlags);
        cell->needDraw = true;
        cell->textField()->hide();
        cell->imageView()->hide();
    } else {
        const QPixmap icon(Bundle::resourcePath(item.icon));
        if (!icon.isNull())
            cell->imageView()->setPixmap(icon);
    }
    leftoutlineView->setItemWidget(row, 0, cell);
    return row;
}

void LeftMenuController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    expandGroupsAndShowFirstPage();
}

// First display: every group open, the last group's row left selected, and the
// paycheck list as the first page.
void LeftMenuController::expandGroupsAndShowFirstPage()
{
    for (int i = 0; i < leftoutlineView->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = leftoutlineView->topLevelItem(i);
        if (row->childCount() == 0)
            continue;
        leftoutlineView->setCurrentItem(row);
        row->setExpanded(true);
    }
    NotificationCenter::defaultCenter().post(Notifications::selectionChanged, QStringLiteral("Check List"));
}
