#include "support/BusSession.h"

#include <sys/prctl.h>

#include <csignal>
#include <iostream>

BusSession::BusSession()
{
    // -displayfd 1: the screen picks a free display and prints its number once it takes windows.
    const QString display = firstLineOf(m_screen, QStringLiteral("Xvfb"),
                                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1366x768x24"),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (display.isEmpty())
        return;
    // The session bus hands its services the display, the accessibility bus among them.
    qputenv("DISPLAY", (QLatin1Char(':') + display).toUtf8());
    const QString address
        = firstLineOf(m_bus, QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (address.isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    m_started = true;
}

BusSession::~BusSession()
{
    for (QProcess *process : {&m_bus, &m_screen}) {
        process->terminate();
        process->waitForFinished(5000);
    }
}

QString BusSession::firstLineOf(QProcess &process, const QString &program, const QStringList &arguments)
{
    // Neither outlives the test program, even one that crashes, nor holds the
    // test runner's output open, or the runner would wait for them for ever.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        std::cerr << program.toStdString() << " does not start: " << process.errorString().toStdString() << '\n';
        return {};
    }
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (line.isEmpty())
        std::cerr << program.toStdString() << " says nothing of where it is\n";
    return line;
}
