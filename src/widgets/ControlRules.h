// ControlRules: the program's rules that every window's controls follow for screen readers and the keyboard.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QComboBox;
class QCoreApplication;
class QKeyEvent;
class QWidget;

// Installed on the application, these hold for every control of every window
// from when it, or its window, is first shown, whatever window made it:
// - A field (text field, picker, pop-up, text box) that has no accessible name
//   of its own is named by the caption beside it: the label at its left in its
//   grid row or form row, or just before it in a row or column of controls,
//   becomes its buddy. Qt names a field after its buddy (and tells a screen
//   reader which label it has), so the name follows the caption when the
//   caption changes. The caption shows, and the field says, its text as
//   written, "&" included. A caption without a word ("$") is passed over for the
//   label before it. A field that has no caption beside it is named by its
//   window. The text field inside a picker or an editable pop-up says the
//   name of its control.
// - A pop-up list is named as a field is, then the item it shows
//   ("State: New York"); each item of its list can be chosen by a screen
//   reader (AccessibleComboBox).
// - A link is told as a link, named by its text, that can be pressed
//   (AccessibleLink).
// - A long list's ticks are told as check boxes, ticked or not, that a
//   screen reader can tick (AccessibleListTable).
// - A name typed on a closed pop-up ("New York") chooses its item, spaces
//   and all; Space alone opens the list, as Qt's pop-ups do.
// - Tab leaves a list or table for the next control, so the keyboard is never
//   held in one; the arrow keys move within it.
// - A scroll area that Tab stops at (the view of a report's or a check's page)
//   and has no name of its own says its window's title.
class ControlRules : public QObject
{
    Q_OBJECT

public:
    // Once the application is made, before any window; the application owns the rules.
    static void install(QCoreApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void followRules(QWidget &widget);
    // Whether the key was taken as part of a name typed on the closed pop-up.
    bool typeOnPopUp(QComboBox &box, const QKeyEvent &key);

    QPointer<QComboBox> m_typedInto; // the pop-up the keyboard search goes on in
    QElapsedTimer m_sinceTyped;      // since its last key
};
