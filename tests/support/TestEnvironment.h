// Test fixtures: a captured console, recorded alerts, a temporary home folder, a
// notification counter, files written and read whole, and clicks and typing into
// a window's named controls.
#pragma once

#include "platform/Alert.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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
        std::function<void(const Alert &)> onPresent;   // runs before answering
    };
    explicit RecordingPresenter(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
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
    QStringList messages() const;  // messageText of each alert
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

// Counts the posts of a notification for the lifetime of the object.
class PostCounter : public QObject
{
public:
    explicit PostCounter(const QString &name);
    int count = 0;
};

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

// Writes a file of the given bytes, creating its folder.
void writeFile(const QString &path, const QByteArray &bytes);
// The bytes of the file; empty when it cannot be read.
QByteArray readFile(const QString &path);

// The built resources folder (Template.db, tdb.png, images).
QString testResourcesDir();
