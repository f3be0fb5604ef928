// ScreenReader: what a screen reader reads of this test program's windows over the desktop accessibility bus, and does to them.
#pragma once

#include <QProcess>
#include <QStringList>

class QWidget;

// Runs the bus reader program on this program (see BusReader.cpp) while the
// test's event loop turns, so that the windows answer the bus; needs the
// session of BusSession. Every question waits for its answer.
class ScreenReader
{
public:
    // An object as the bus tells it.
    struct Seen {
        bool found = false;
        QString role;
        QString name;
        QStringList states;
        QStringList actions;
        bool has(const QString &state) const { return states.contains(state); }
    };

    // Starts the reader, waits until it finds this program on the bus and
    // until the program tells the bus what happens to `shown`, a window shown.
    explicit ScreenReader(QWidget &shown);
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    bool ready() const { return m_ready; }

    // The pattern that matches `text` alone, as written.
    static QString exactly(const QString &text);

    // The first object of the program shown on the screen, depth first, of the
    // role ("combo box", "check box", "list item"; empty: any) whose name
    // matches the pattern; the object asked about from then on.
    Seen find(const QString &role, const QString &namePattern);
    // The same, shown or not, under the object asked about.
    Seen findWithin(const QString &role, const QString &namePattern);
    // The object asked about, read again.
    Seen read();
    // Does the action of that name ("Press", "Toggle") of the object asked about.
    bool act(const QString &action);
    // Types the text on the keyboard, into whatever has the keyboard's focus.
    bool type(const QString &text);
    // Waits for an event of the kind ("object:property-change:accessible-name",
    // "object:state-changed:checked") whose text (the new name, or the state's
    // new value "1" or "0") matches the pattern; returns "source name: text", or
    // an empty text when none comes within the time.
    QString awaitEvent(const QString &kind, const QString &textPattern, int milliseconds = 10000);

private:
    QString ask(const QString &question);
    // The program learns from the bus, in its own time, that someone listens.
    bool heardOf(QWidget &shown);
    static Seen seenIn(const QString &answer);

    QProcess m_reader;
    bool m_ready = false;
};
