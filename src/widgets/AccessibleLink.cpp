#include "widgets/AccessibleLink.h"

#include "widgets/LinkLabel.h"
#include "widgets/OutletControls.h"

#include <QKeySequence>

namespace {

QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    auto *link = qobject_cast<LinkLabel *>(object);
    if (!link || className != QLatin1String("LinkLabel"))
        return nullptr;
    return new AccessibleLink(link);
}

} // namespace

AccessibleLink::AccessibleLink(LinkLabel *link)
    : QAccessibleWidget(link, QAccessible::Link)
{ }

void AccessibleLink::install()
{
    QAccessible::installFactory(linkFactory);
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
