// BusSession: a display and a desktop session bus of the test program's own, on which its windows meet the accessibility bus.
#pragma once

#include <QProcess>

#include <memory>

// Starts a virtual screen of 1366 x 768 and a session bus (which starts the
// accessibility bus when first asked), and points the program at them, the
// windows drawn on the screen and told to the accessibility bus; before the
// application object is made. Both stop when the session ends.
class BusSession
{
public:
    BusSession();
    ~BusSession();
    BusSession(const BusSession &) = delete;
    BusSession &operator=(const BusSession &) = delete;

    // Whether both started; when not, why is on the console.
    bool started() const { return m_started; }

private:
    // Starts `program` and reads the first line it prints (its display or address).
    static QString firstLineOf(QProcess &process, const QString &program, const QStringList &arguments);

    QProcess m_screen;
    QProcess m_bus;
    bool m_started = false;
};
