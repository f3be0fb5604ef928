// UnsavedEdits: notes what the user types into a window and not yet saved, and asks before it is closed.
#pragma once

#include <QObject>

class QWidget;

// Watches a window's controls once it has filled them: a text typed, a date
// changed, a box clicked makes the window's work unsaved until markSaved().
class UnsavedEdits : public QObject
{
    Q_OBJECT

public:
    explicit UnsavedEdits(QWidget *window);

    // Watches every text field, date picker and check box of the window from now on.
    void watch();
    void markEdited() { m_unsaved = true; }
    void markSaved() { m_unsaved = false; }
    bool hasUnsaved() const { return m_unsaved; }

    // True when the window may close: nothing is unsaved, or the user agreed
    // to lose it ("Don't Save").
    bool confirmClose() const;

    // Asked before a page of the main window gives way to another: true when
    // the page keeps no unsaved edits or the user agreed to lose them. A page
    // without its own UnsavedEdits may always be left.
    static bool mayLeave(const QWidget &page);

private:
    QWidget *m_window;
    bool m_unsaved = false;
};
