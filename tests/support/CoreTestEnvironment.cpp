#include "support/CoreTestEnvironment.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

PostCounter::PostCounter(const QString &name)
{
    NotificationCenter::defaultCenter().observe(name, this, [this](const QVariant &) { ++count; });
}

CapturedConsole::CapturedConsole()
{
    Console::setSink([this](const QString &line) { lines.append(line); });
}

CapturedConsole::~CapturedConsole()
{
    Console::setSink({});
}

int RecordingPresenter::present(const Alert &alert)
{
    m_shared->alerts.push_back(alert);
    if (m_shared->onPresent)
        m_shared->onPresent(alert);
    if (m_shared->answers.empty())
        return 0;
    const int answer = m_shared->answers.front();
    m_shared->answers.erase(m_shared->answers.begin());
    return answer;
}

RecordedAlerts::RecordedAlerts()
    : m_previous(AlertPresenter::install(std::make_unique<RecordingPresenter>(m_shared)))
{ }

RecordedAlerts::~RecordedAlerts()
{
    AlertPresenter::install(std::move(m_previous));
}

QStringList RecordedAlerts::messages() const
{
    QStringList texts;
    for (const Alert &alert : m_shared->alerts)
        texts.append(alert.messageText);
    return texts;
}

HeldClock::HeldClock(const QDateTime &now)
{
    Clock::set(now);
}

HeldClock::~HeldClock()
{
    Clock::reset();
}

TemporaryHome::TemporaryHome()
    : m_previousHome(qgetenv("HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    // No user-dirs.dirs there, so the documents folder is HOME/Documents.
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/.config")).toUtf8());
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_previousHome);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString testResourcesDir()
{
    return QStringLiteral(BRINDLEWAY_TEST_RESOURCES);
}
