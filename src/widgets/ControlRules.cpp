#include "widgets/ControlRules.h"

#include "widgets/AccessibleComboBox.h"
#include "widgets/AccessibleLink.h"
#include "widgets/AccessibleListTable.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

bool isField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget);
}

// The parts of a picker or pop-up (its own text field) are named with it.
bool partOfAField(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent));
}

// The layout, of those under the widget's parent, that holds the widget.
QLayout *layoutHolding(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *holding = layoutHolding(layout->itemAt(i)->layout(), widget))
            return holding;
    }
    return nullptr;
}

// A label of the field's own parent that says a word and names no other control yet.
QLabel *captionOf(QWidget *candidate, const QWidget &field)
{
    auto *label = qobject_cast<QLabel *>(candidate);
    static const QRegularExpression aWord(QStringLiteral("[A-Za-z]"));
    if (!label || label->parentWidget() != field.parentWidget() || !label->text().contains(aWord))
        return nullptr;
    return label->buddy() && label->buddy() != &field ? nullptr : label;
}

QLabel *captionInGrid(QGridLayout &grid, const QWidget &field)
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid.getItemPosition(grid.indexOf(&field), &row, &column, &rowSpan, &columnSpan);
    for (int left = column - 1; left >= 0; --left) {
        QLayoutItem *item = grid.itemAtPosition(row, left);
        QWidget *beside = item ? item->widget() : nullptr;
        if (QLabel *caption = captionOf(beside, field))
            return caption;
        // Only labels without a word ("$") stand between a field and its caption.
        if (item && !qobject_cast<QLabel *>(beside))
            return nullptr;
    }
    return nullptr;
}

// The caption the first rule gives the field, or null when it has none.
QLabel *captionBeside(QWidget &field)
{
    const QWidget *parent = field.parentWidget();
    QLayout *layout = parent ? layoutHolding(parent->layout(), &field) : nullptr;
    if (!layout)
        return nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        return captionInGrid(*grid, field);
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        return captionOf(form->labelForField(&field), field);
    const int index = layout->indexOf(&field);
    return index > 0 ? captionOf(layout->itemAt(index - 1)->widget(), field) : nullptr;
}

// A scroll area that Tab stops at shows a page (a report, a check): without a
// name of its own it says its window's title, the name of what it shows.
void nameScrollArea(QAbstractScrollArea &area)
{
    if ((area.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && area.accessibleName().isEmpty())
        area.setAccessibleName(area.window()->windowTitle());
}

// The property of a caption these rules tied to its field: the text it shows.
constexpr char shownText[] = "tiedCaptionShownText";

// Qt reads "&" in the text of a caption tied to its field as the mark of a
// keyboard shortcut: "wages & tips" would show as "wages _tips" and be said
// "wages  tips". No caption these rules tie marks one (a caption tied by its
// own window, as in Qt's dialogs, keeps its marks), so each "&" of one is
// doubled, which Qt shows and says as one, whenever its text is set anew (a
// deduction named "Health & Dental").
void showAmpersands(QLabel &caption)
{
    const QString text = caption.text();
    if (!text.contains(QLatin1Char('&')) || caption.property(shownText).toString() == text)
        return;
    QString shown = text;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    caption.setProperty(shownText, shown);
    caption.setText(shown);
}

} // namespace

void ControlRules::install(QCoreApplication &application)
{
    application.installEventFilter(new ControlRules(&application));
    AccessibleComboBox::install();
    AccessibleLink::install();
    AccessibleListTable::install();
}

bool ControlRules::eventFilter(QObject *watched, QEvent *event)
{
    // A caption's text set after it was tied is shown as written from its next drawing on.
    if (event->type() == QEvent::Paint) {
        if (auto *caption = qobject_cast<QLabel *>(watched); caption && caption->property(shownText).isValid())
            showAmpersands(*caption);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (box && !box->isEditable() && typeOnPopUp(*box, *static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    followRules(*widget);
    // A window's hidden parts (the pages it keeps) follow them from the start
    // too; its shown parts had their own Show before the window's.
    if (widget->isWindow()) {
        for (QWidget *part : widget->findChildren<QWidget *>()) {
            if (!part->isVisible())
                followRules(*part);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Qt's closed pop-up opens its list on Space, so "New York" typed on it would
// stop at "New Hampshire" with the list open. A space typed while the keyboard
// search goes on (keys no further apart than the search waits) goes on with it.
bool ControlRules::typeOnPopUp(QComboBox &box, const QKeyEvent &key)
{
    const bool searching = m_typedInto == &box && m_sinceTyped.isValid()
        && m_sinceTyped.elapsed() < QApplication::keyboardInputInterval();
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && searching) {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&box, &space);
        return true;
    }
    if (!key.text().isEmpty() && key.text().front().isPrint() && key.key() != Qt::Key_Space) {
        m_typedInto = &box;
        m_sinceTyped.start();
    } else {
        m_typedInto.clear();
    }
    return false;
}

void ControlRules::followRules(QWidget &widget)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(&widget)) {
        view->setTabKeyNavigation(false);
        return;
    }
    if (auto *area = qobject_cast<QAbstractScrollArea *>(&widget); area && !isField(area)) {
        nameScrollArea(*area);
        return;
    }
    if (!isField(&widget) || partOfAField(&widget))
        return;
    if (widget.accessibleName().isEmpty()) {
        if (QLabel *caption = captionBeside(widget); caption && !caption->buddy()) {
            caption->setBuddy(&widget);
            caption->setProperty(shownText, QString());
            showAmpersands(*caption);
        }
    }
    // The text field where the keyboard works inside a picker or an editable
    // pop-up says its control's name (a pop-up's without the item, which is the
    // field's own text; the list a pop-up opens says it of itself).
    auto *box = qobject_cast<QComboBox *>(&widget);
    const QString name = box ? AccessibleComboBox::captionOf(box)
                             : QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
    auto *inner = widget.findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (inner && partOfAField(inner) && inner->accessibleName().isEmpty())
        inner->setAccessibleName(name);
}
