#include "support/WindowAudit.h"

#include "support/SilentRows.h"
#include "widgets/LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <vector>

QString WindowAudit::labelOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString WindowAudit::spokenName(const QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

namespace {

using WindowAudit::labelOf;

QAccessible::Role roleOf(const QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// A picker's own text field, a pop-up's list, a tab bar's scroll buttons: the
// control they belong to answers for them.
bool partOfAControl(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QCalendarWidget *>(up) || qobject_cast<const QMenuBar *>(up)
            || qobject_cast<const QTabBar *>(up))
            return true;
        // A table's corner button; what a cell holds lies in the view's viewport.
        if (qobject_cast<const QAbstractItemView *>(up) && up == widget->parentWidget())
            return true;
        if (up->isWindow())
            return false;
    }
    return false;
}

bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QHeaderView *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QTabBar *>(widget) || qobject_cast<const QCalendarWidget *>(widget)
        || qobject_cast<const LinkLabel *>(widget)
        // Whatever else Tab stops at (a scroll area, a view of a page) is a control too.
        || (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The widget's own windows (a pop-up's list) are not the window's.
bool inWindow(const QWidget *widget, const QWidget &window)
{
    return widget->window() == &window;
}

QRect globalRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The scroll area whose content holds the widget, if any.
const QAbstractScrollArea *scrollAreaAround(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(up->parentWidget());
            area && area->viewport() == up)
            return area;
    }
    return nullptr;
}

// The words of a text: its runs of letters, digits and underscores.
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// The words the window shows: captions, titles, texts and list items.
QSet<QString> shownWords(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append(button->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts.append(group->title());
        else if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            texts.append(field->text());
        else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->itemText(i));
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        }
    }
    QSet<QString> words;
    for (const QString &text : texts) {
        for (const QString &word : wordsOf(text))
            words.insert(word);
    }
    return words;
}

QString withoutMnemonic(QString caption)
{
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)"))).trimmed();
}

bool hasBuddyLabel(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget)
            return true;
    }
    return false;
}

// Why the name does not say what the control is, or empty when it does.
QString nameFault(const QWidget *control, const QString &name, const QSet<QString> &outlets, const QSet<QString> &words)
{
    static const QRegularExpression aWord(QStringLiteral("[A-Za-z0-9]"));
    if (name.isEmpty())
        return QStringLiteral("has no name");
    if (!name.contains(aWord))
        return QStringLiteral("is named \"%1\", which has no word").arg(name);
    for (const QString &token : wordsOf(name)) {
        if (outlets.contains(token) && !words.contains(token))
            return QStringLiteral("is named \"%1\", an outlet name").arg(name);
    }
    const auto *group = qobject_cast<const QGroupBox *>(control->parentWidget());
    if (group && control->accessibleName().isEmpty() && !hasBuddyLabel(control)
        && name == withoutMnemonic(group->title()) && !qobject_cast<const QAbstractButton *>(control))
        return QStringLiteral("is named \"%1\" after its group").arg(name);
    if (const auto *field = qobject_cast<const QLineEdit *>(control);
        field && !field->placeholderText().isEmpty() && name == field->placeholderText())
        return QStringLiteral("is named \"%1\" by its placeholder").arg(name);
    if (const auto *list = qobject_cast<const QComboBox *>(control);
        list && !list->currentText().isEmpty() && name == list->currentText().trimmed())
        return QStringLiteral("is named \"%1\" by the item it shows").arg(name);
    return {};
}

// The rows of a list or outline, its children's too, that say nothing.
QStringList unnamedRows(const QAbstractItemView *view)
{
    QStringList faults;
    for (const QModelIndex &index : silentRows(*view))
        faults.append(QStringLiteral("%1 row %2 has no name").arg(labelOf(view)).arg(index.row()));
    return faults;
}

// Controls Tab must reach: those that take typing or a press now. A read-only
// figure is passed by.
bool tabMustReach(const QWidget *control)
{
    if (!control->isEnabled())
        return false;
    if (const auto *field = qobject_cast<const QLineEdit *>(control); field && field->isReadOnly())
        return false;
    return true;
}

// The control that holds the keyboard focus when `focused` does.
QWidget *controlHolding(QWidget *focused, const QList<QWidget *> &controls)
{
    for (QWidget *up = focused; up; up = up->parentWidget()) {
        if (controls.contains(up))
            return up;
    }
    return nullptr;
}

// Buttons of one choice (one of them on at a time): Tab enters the choice at
// one of them and the arrow keys move within it.
bool sameChoiceGroup(const QWidget *a, const QWidget *b)
{
    const auto *first = qobject_cast<const QAbstractButton *>(a);
    const auto *second = qobject_cast<const QAbstractButton *>(b);
    if (!first || !second || !first->isCheckable() || !second->isCheckable())
        return false;
    if (first->group())
        return first->group() == second->group() && first->group()->exclusive();
    return first->autoExclusive() && second->autoExclusive() && first->parentWidget() == second->parentWidget();
}

// Where a control is read: in the window, or within the scroll area that holds
// it (whose content is read where the area stands, however long it is).
struct ReadingPlace {
    const QAbstractScrollArea *area = nullptr;
    QRect inWindow;  // the control's, or its scroll area's, in the window
    QRect inContent; // the control's in its scroll area's content
};

ReadingPlace readingPlace(const QWidget *control, const QWidget &window)
{
    const QAbstractScrollArea *area = scrollAreaAround(control);
    const QWidget *standing = area ? static_cast<const QWidget *>(area) : control;
    ReadingPlace place{area, QRect(standing->mapTo(&window, QPoint(0, 0)), standing->size()), {}};
    if (area)
        place.inContent = QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return place;
}

// Two places as reading compares them: within one scroll area, or in the window.
std::pair<QRect, QRect> comparable(const ReadingPlace &a, const ReadingPlace &b)
{
    if (a.area && a.area == b.area)
        return {a.inContent, b.inContent};
    return {a.inWindow, b.inWindow};
}

} // namespace

QList<QWidget *> WindowAudit::controlsOf(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (isControl(widget) && inWindow(widget, window) && !partOfAControl(widget) && widget->isVisibleTo(&window))
            controls.append(widget);
    }
    return controls;
}

QStringList WindowAudit::placementFaults(const QWidget &window)
{
    QStringList faults;
    const QRect screen = window.screen()->availableGeometry();
    const QRect shown = window.frameGeometry();
    if (!screen.contains(shown)) {
        faults.append(QStringLiteral("the window (%1 x %2 at %3, %4) lies outside the screen's %5 x %6")
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(screen.width())
                          .arg(screen.height()));
    }
    const QRect inside = screen.intersected(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
    QSet<const QWidget *> seen;
    for (const QWidget *control : controlsOf(window)) {
        if (!qobject_cast<const QAbstractButton *>(control) && !qobject_cast<const LinkLabel *>(control))
            continue;
        const QAbstractScrollArea *area = scrollAreaAround(control);
        const QWidget *seenAs = area ? static_cast<const QWidget *>(area) : control;
        if (seen.contains(seenAs))
            continue;
        seen.insert(seenAs);
        if (!inside.contains(globalRect(seenAs)))
            faults.append(QStringLiteral("%1 lies outside the screen").arg(labelOf(seenAs)));
    }
    return faults;
}

QStringList WindowAudit::nameFaults(const QWidget &window)
{
    QSet<QString> outlets;
    for (const QObject *object : window.findChildren<QObject *>()) {
        if (!object->objectName().isEmpty())
            outlets.insert(object->objectName());
    }
    const QSet<QString> words = shownWords(window);
    QStringList faults;
    QMap<std::pair<int, QString>, QStringList> named; // role and name: the controls so named
    for (const QWidget *control : controlsOf(window)) {
        const QString name = spokenName(control);
        if (const QString fault = nameFault(control, name, outlets, words); !fault.isEmpty())
            faults.append(labelOf(control) + QLatin1Char(' ') + fault);
        else
            named[{int(roleOf(control)), name}].append(labelOf(control));
        if (const auto *view = qobject_cast<const QAbstractItemView *>(control))
            faults.append(unnamedRows(view));
    }
    for (auto same = named.cbegin(); same != named.cend(); ++same) {
        if (same.value().size() > 1)
            faults.append(QStringLiteral("%1 are all named \"%2\"")
                              .arg(same.value().join(QStringLiteral(", ")), same.key().second));
    }
    return faults;
}

QStringList WindowAudit::tabFaults(QWidget &window)
{
    const QList<QWidget *> controls = controlsOf(window);
    QList<QWidget *> mustReach;
    QHash<const QWidget *, ReadingPlace> places; // before any scrolling
    for (QWidget *control : controls) {
        places.insert(control, readingPlace(control, window));
        if (tabMustReach(control))
            mustReach.append(control);
    }
    QStringList faults;
    if (mustReach.isEmpty())
        return faults;

    // Once round the window: the controls in the order Tab takes them.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &window)
        QTest::keyClick(&window, Qt::Key_Tab);
    QList<QWidget *> cycle;
    if (QWidget *start = controlHolding(QApplication::focusWidget(), controls))
        cycle.append(start);
    for (int press = 0; press < 4 * controls.size() + 20 && QApplication::focusWidget(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = controlHolding(QApplication::focusWidget(), controls);
        if (!now || (!cycle.isEmpty() && now == cycle.back()))
            continue;
        if (!cycle.isEmpty() && now == cycle.front())
            break;
        cycle.append(now);
    }

    // Where the round begins is where reading begins: of every start, the one
    // that goes against reading the fewest times.
    const auto stepsBack = [&places, &cycle](qsizetype start) {
        QStringList back;
        for (qsizetype step = 1; step < cycle.size(); ++step) {
            const QWidget *before = cycle[(start + step - 1) % cycle.size()];
            const QWidget *after = cycle[(start + step) % cycle.size()];
            const auto [from, to] = comparable(places.value(before), places.value(after));
            const bool sameRow = to.center().y() >= from.top() && to.center().y() <= from.bottom();
            // Back to the left on the row, or up to a row above that is not a column further right;
            // a button further right is read with its row ("?" beside a field), never after the rows below.
            const bool up = to.bottom() < from.top();
            if ((sameRow && to.right() < from.left()) || (up && to.left() < from.right())
                || (up && qobject_cast<const QAbstractButton *>(after)))
                back.append(QStringLiteral("Tab goes back from %1 to %2").arg(labelOf(before), labelOf(after)));
        }
        return back;
    };
    QStringList fewest;
    for (qsizetype start = 0; start < cycle.size(); ++start) {
        const QStringList back = stepsBack(start);
        if (start == 0 || back.size() < fewest.size())
            fewest = back;
    }
    faults.append(fewest);
    for (const QWidget *control : mustReach) {
        const bool reachedOrItsGroup = std::any_of(cycle.cbegin(), cycle.cend(), [control](const QWidget *w) {
            return w == control || sameChoiceGroup(w, control);
        });
        if (!reachedOrItsGroup)
            faults.append(QStringLiteral("Tab does not reach %1").arg(labelOf(control)));
    }
    return faults;
}
