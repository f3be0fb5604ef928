#include "widgets/AccessibleComboBox.h"

#include "widgets/AccessibleChoiceList.h"
#include "widgets/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace {

// A pop-up, or the list it opens.
QAccessibleInterface *popUpFactory(const QString &className, QObject *object)
{
    if (QAccessibleInterface *popUp = accessibleFactory<QComboBox, AccessibleComboBox>(className, object))
        return popUp;
    if (QComboBox *box = AccessibleChoiceList::popUpOf(object))
        return new AccessibleChoiceList(box);
    return nullptr;
}

} // namespace

AccessibleComboBox::AccessibleComboBox(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{ }

void AccessibleComboBox::install()
{
    QAccessible::installFactory(popUpFactory);
}

QComboBox *AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox *>(object());
}

// The accessible name, or the caption that is its buddy.
QString AccessibleComboBox::caption() const
{
    return QAccessibleWidget::text(QAccessible::Name);
}

QString AccessibleComboBox::captionOf(QComboBox *box)
{
    return AccessibleComboBox(box).caption();
}

QString AccessibleComboBox::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: {
        const QString shown = text(QAccessible::Value);
        const QString called = caption();
        if (called.isEmpty() || shown.isEmpty())
            return called + shown;
        // A caption that ends in its own colon ("Name:", in Qt's dialogs) is not given another.
        return called + (called.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + shown;
    }
    case QAccessible::Value:
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(kind);
    }
}

// The name says the caption already: a screen reader that also read the
// caption tied to the pop-up would say it twice.
QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleComboBox::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    related.removeIf([](const auto &relation) { return relation.second == QAccessible::Label; });
    return related;
}

int AccessibleComboBox::childCount() const
{
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface *AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

// The text field of an editable pop-up holds the focus on its behalf.
QAccessibleInterface *AccessibleComboBox::focusChild() const
{
    return comboBox()->isEditable() ? child(1) : nullptr;
}

QStringList AccessibleComboBox::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}
