// Test fixtures of window tests: the shared fixtures, and clicks and typing into
// a window's named controls.
#pragma once

#include "support/CoreTestEnvironment.h"
#include "support/SilentRows.h"
#include "support/WindowAudit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <string>

// Clicks the window's control named `outlet` with the primary button; the test
// fails when the window has no control of that name and kind.
template <typename Control = QWidget> void clickOutlet(const QWidget &window, const QString &outlet)
{
    auto *control = window.findChild<Control *>(outlet);
    ASSERT_NE(control, nullptr) << outlet.toStdString();
    QTest::mouseClick(control, Qt::LeftButton);
}

// Types into the window's line edit named `outlet` as a user does: selects what
// is there, types, presses Return; the test fails when there is no such field.
inline void typeInto(const QWidget &window, const QString &outlet, const QString &typed)
{
    auto *field = window.findChild<QLineEdit *>(outlet);
    ASSERT_NE(field, nullptr) << outlet.toStdString();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
}

// Pastes the text over what the window's line edit named `outlet` holds, as a
// user does with a text that cannot be typed key by key ("-5"); the test fails
// when there is no such field.
inline void pasteOver(const QWidget &window, const QString &outlet, const QString &pasted)
{
    auto *field = window.findChild<QLineEdit *>(outlet);
    ASSERT_NE(field, nullptr) << outlet.toStdString();
    QGuiApplication::clipboard()->setText(pasted);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

// Pastes as pasteOver, then presses Return.
inline void pasteInto(const QWidget &window, const QString &outlet, const QString &pasted)
{
    pasteOver(window, outlet, pasted);
    if (auto *field = window.findChild<QLineEdit *>(outlet))
        QTest::keyClick(field, Qt::Key_Return);
}

// The text the window's control named `outlet` shows: a text field's, a
// label's or a link's text, a pop-up's current item; the test fails when the
// window has no such control.
inline QString shownText(const QWidget &window, const QString &outlet)
{
    if (const auto *field = window.findChild<QLineEdit *>(outlet))
        return field->text();
    if (const auto *label = window.findChild<QLabel *>(outlet))
        return label->text();
    if (const auto *list = window.findChild<QComboBox *>(outlet))
        return list->currentText();
    if (const auto *button = window.findChild<QAbstractButton *>(outlet))
        return button->text();
    ADD_FAILURE() << "no text field, label, pop-up or link named " << outlet.toStdString();
    return {};
}

// Whether the window's check box or radio button named `outlet` is on; the test
// fails when there is no such button.
inline bool isOn(const QWidget &window, const QString &outlet)
{
    const auto *button = window.findChild<QAbstractButton *>(outlet);
    EXPECT_NE(button, nullptr) << outlet.toStdString();
    return button && button->isChecked();
}

// Clicks the box of the window's check box named `outlet`, as a user does (a
// button without a box in the middle); the test fails when there is none.
inline void clickBox(const QWidget &window, const QString &outlet)
{
    auto *box = window.findChild<QAbstractButton *>(outlet);
    ASSERT_NE(box, nullptr) << outlet.toStdString();
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.isValid() ? indicator.center() : box->rect().center());
}

// The controls of the window that a screen reader cannot name, by object name
// (class name when unnamed), parted by commas: buttons, text fields, pickers, pop-ups, calendars
// and the rows of lists and outlines with an empty accessible name. The parts
// that a control is made of (a picker's own text field, a menu bar's overflow
// button) go with the control.
inline std::string controlsWithoutAccessibleName(const QWidget &window)
{
    const auto partOfAControl = [](const QWidget *widget) {
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up)
                || qobject_cast<const QCalendarWidget *>(up) || qobject_cast<const QMenuBar *>(up))
                return true;
        }
        return false;
    };
    QStringList unnamed;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QCalendarWidget *>(widget);
        const QString label = WindowAudit::labelOf(widget);
        if (control && !partOfAControl(widget) && WindowAudit::spokenName(widget).isEmpty())
            unnamed.append(label);
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view || qobject_cast<QHeaderView *>(view) || partOfAControl(widget))
            continue;
        for (const QModelIndex &index : silentRows(*view))
            unnamed.append(QStringLiteral("%1 row %2").arg(label).arg(index.row()));
    }
    return unnamed.join(QStringLiteral(", ")).toStdString();
}
