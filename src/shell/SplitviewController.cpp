#include "shell/SplitviewController.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "shell/LeftMenuController.h"
#include "shell/MenuOutline.h"
#include "shell/OutlineView.h"
#include "widgets/UnsavedEdits.h"

#include <QVBoxLayout>

namespace {

// The left pane's width in points.
constexpr int dividerPosition = 180;

} // namespace

SplitviewController::SplitviewController(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("SplitviewController"));
    setChildrenCollapsible(false);
    addWidget(new LeftMenuController(this));

    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("pageContainer"));
    auto *layout = new QVBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(m_container);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    placeDivider();

    NotificationCenter::defaultCenter().observe(Notifications::selectionChanged, this,
                                                [this](const QVariant &object) { handleSelectionChange(object); });
}

LeftMenuController *SplitviewController::leftMenu() const
{
    return qobject_cast<LeftMenuController *>(widget(0));
}

QWidget *SplitviewController::shownPage() const
{
    QLayoutItem *item = m_container->layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}

void SplitviewController::handleSelectionChange(const QVariant &object)
{
    if (object.typeId() != QMetaType::QString)
        return;
    LeftMenuController *menu = leftMenu();
    if (!menu)
        return;
    const QString title = object.toString();
    const MenuTarget target = MenuOutline::targetForTitle(title);
    switch (target.kind) {
    case MenuTarget::Kind::Nothing:
        return;
    case MenuTarget::Kind::ModalWindow:
        runModalWindow(target.storyboard, target.identifier);
        return;
    case MenuTarget::Kind::Page:
        break;
    }
    QWidget *page = menu->controllerForTitle(title);
    QWidget *current = shownPage();
    if (current && current == page)
        return;
    if (current) {
        if (!UnsavedEdits::mayLeave(*current)) {
            menu->outlineView()->selectPostedTitle(m_shownTitle);
            return;
        }
        m_container->layout()->removeWidget(current);
        menu->keepPage(current);
    }
    m_shownTitle = title;
    if (page)
        embedPage(page);
}

bool SplitviewController::mayLeaveShownPage() const
{
    const QWidget *current = shownPage();
    return !current || UnsavedEdits::mayLeave(*current);
}

// Shows the page alone in the right pane, filling it.
void SplitviewController::embedPage(QWidget *page)
{
    page->setParent(m_container);
    m_container->layout()->addWidget(page);
    page->show();
}

void SplitviewController::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    placeDivider();
}

void SplitviewController::placeDivider()
{
    setSizes({dividerPosition, qMax(0, width() - dividerPosition - handleWidth())});
}
