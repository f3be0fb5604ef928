// Test fixtures of every test: a captured console, recorded alerts, a temporary
// home folder, a notification counter, and files written and read whole.
#pragma once

#include "platform/Alert.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Collects console lines for the lifetime of the object.
class CapturedConsole
{
public:
    CapturedConsole();
    ~CapturedConsole();
    QStringList lines;
};

// Records every alert and answers with a queued button index (0 when none is queued).
class RecordingPresenter : public AlertPresenter
{
public:
    struct Shared {
        std::vector<Alert> alerts;
        std::vector<int> answers;
        std::function<void(const Alert &)> onPresent; // runs before answering
    };
    explicit RecordingPresenter(std::shared_ptr<Shared> shared)
        : m_shared(std::move(shared))
    { }
    int present(const Alert &alert) override;

private:
    std::shared_ptr<Shared> m_shared;
};

// Installs a RecordingPresenter for the lifetime of the object.
class RecordedAlerts
{
public:
    RecordedAlerts();
    ~RecordedAlerts();
    const std::vector<Alert> &alerts() const { return m_shared->alerts; }
    void answer(int buttonIndex) { m_shared->answers.push_back(buttonIndex); }
    void onPresent(std::function<void(const Alert &)> handler) { m_shared->onPresent = std::move(handler); }
    QStringList messages() const; // messageText of each alert
    void clear() { m_shared->alerts.clear(); }

private:
    std::shared_ptr<RecordingPresenter::Shared> m_shared = std::make_shared<RecordingPresenter::Shared>();
    std::unique_ptr<AlertPresenter> m_previous;
};

// Points HOME (and so the documents folder) at a fresh temporary folder.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    QString path() const { return m_dir.path(); }
    QString documents() const { return m_dir.path() + QStringLiteral("/Documents"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};

// Sets the program's clock to `now` for the lifetime of the object.
class HeldClock
{
public:
    explicit HeldClock(const QDateTime &now);
    ~HeldClock();
    HeldClock(const HeldClock &) = delete;
    HeldClock &operator=(const HeldClock &) = delete;
};

// Counts the posts of a notification for the lifetime of the object.
class PostCounter : public QObject
{
public:
    explicit PostCounter(const QString &name);
    int count = 0;
};

// Writes a file of the given bytes, creating its folder.
void writeFile(const QString &path, const QByteArray &bytes);
// The bytes of a PNG image of the size, of one colour.
QByteArray pngBytes(int width, int height);
// The bytes of the file; empty when it cannot be read.
QByteArray readFile(const QString &path);

// The built resources folder (Template.db, tdb.png, images).
QString testResourcesDir();
