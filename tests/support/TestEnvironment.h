// Test fixtures of window tests: the shared fixtures, and clicks and typing into
// a window's named controls.
#pragma once

#include "support/CoreTestEnvironment.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Clicks the window's control named `outlet` with the primary button; the test
// fails when the window has no control of that name and kind.
template <typename Control = QWidget>
void clickOutlet(const QWidget &window, const QString &outlet)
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
