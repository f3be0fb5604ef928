#include "support/ScreenReader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QWidget>

ScreenReader::ScreenReader(QWidget &shown)
{
    m_reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The reader's own leaks are the accessibility library's, not ours.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    m_reader.setProcessEnvironment(environment);
    m_reader.start(QStringLiteral(BRINDLEWAY_BUS_READER), {QString::number(QCoreApplication::applicationPid())});
    m_ready
        = m_reader.waitForStarted(10000) && ask(QStringLiteral("ready")) == QLatin1String("ready") && heardOf(shown);
}

QString ScreenReader::exactly(const QString &text)
{
    return QLatin1Char('^') + QRegularExpression::escape(text) + QLatin1Char('$');
}

bool ScreenReader::heardOf(QWidget &shown)
{
    const QString name = QAccessible::queryAccessibleInterface(&shown)->text(QAccessible::Name);
    const QString pattern = exactly(name);
    for (int tries = 0; tries < 10; ++tries) {
        // The name told again, unchanged.
        QAccessibleEvent told(&shown, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&told);
        if (!awaitEvent(QStringLiteral("object:property-change:accessible-name"), pattern, 500).isEmpty())
            return true;
    }
    return false;
}

ScreenReader::~ScreenReader()
{
    m_reader.closeWriteChannel();
    if (!m_reader.waitForFinished(5000))
        m_reader.kill();
}

// The program answers the bus from its event loop, which turns while the reader reads.
QString ScreenReader::ask(const QString &question)
{
    m_reader.write((question + QLatin1Char('\n')).toUtf8());
    // The deadline only keeps a reader that hangs from hanging the test.
    const QDeadlineTimer deadline(60000);
    while (!m_reader.canReadLine() && m_reader.state() == QProcess::Running && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QString answer = QString::fromUtf8(m_reader.readLine());
    if (answer.endsWith(QLatin1Char('\n')))
        answer.chop(1);
    return answer;
}

ScreenReader::Seen ScreenReader::seenIn(const QString &answer)
{
    const QStringList fields = answer.split(QLatin1Char('\t'));
    if (fields.size() != 5 || fields[0] != QLatin1String("found"))
        return {};
    return {true, fields[1], fields[2], fields[3].split(QLatin1Char(','), Qt::SkipEmptyParts),
            fields[4].split(QLatin1Char(','), Qt::SkipEmptyParts)};
}

ScreenReader::Seen ScreenReader::find(const QString &role, const QString &namePattern)
{
    return seenIn(ask(QStringLiteral("find\t%1\t%2").arg(role, namePattern)));
}

ScreenReader::Seen ScreenReader::findWithin(const QString &role, const QString &namePattern)
{
    return seenIn(ask(QStringLiteral("findin\t%1\t%2").arg(role, namePattern)));
}

ScreenReader::Seen ScreenReader::read()
{
    return seenIn(ask(QStringLiteral("read")));
}

bool ScreenReader::act(const QString &action)
{
    return ask(QStringLiteral("do\t") + action) == QLatin1String("done");
}

bool ScreenReader::type(const QString &text)
{
    return ask(QStringLiteral("type\t") + text) == QLatin1String("typed");
}

QString ScreenReader::awaitEvent(const QString &kind, const QString &textPattern, int milliseconds)
{
    const QStringList fields
        = ask(QStringLiteral("await\t%1\t%2\t%3").arg(kind, textPattern).arg(milliseconds)).split(QLatin1Char('\t'));
    if (fields.size() != 3 || fields[0] != QLatin1String("heard"))
        return {};
    return fields[1] + QStringLiteral(": ") + fields[2];
}
