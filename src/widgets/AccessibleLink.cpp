#include "widgets/AccessibleLink.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/LinkLabel.h"
#include "widgets/OutletControls.h"

#include <QKeySequence>

AccessibleLink::AccessibleLink(LinkLabel *link)
    : QAccessibleWidget(link, QAccessible::Link)
{ }

void AccessibleLink::install()
{
    QAccessible::installFactory(accessibleFactory<LinkLabel, AccessibleLink>);
}

LinkLabel *AccessibleLink::link() const
{
    return static_cast<LinkLabel *>(object());
}

QString AccessibleLink::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && link()->accessibleName().isEmpty())
        return OutletControls::spokenCaption(link()->text());
    return QAccessibleWidget::text(kind);
}

QStringList AccessibleLink::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// Pressed as a click presses it: shown down for a moment, then clicked().
void AccessibleLink::doAction(const QString &actionName)
{
    if (actionName == pressAction() && link()->isEnabled()) {
        link()->animateClick();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleLink::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
