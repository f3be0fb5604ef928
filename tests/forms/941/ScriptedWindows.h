// ScriptedWindows: runs the windows of a test's modal runs as a user would: shows each, plays its script, closes it.
#pragma once

#include "platform/Storyboard.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ScriptedWindows
{
public:
    using Script = std::function<void(QDialog &window)>;

    ScriptedWindows();
    ~ScriptedWindows();

    // What the user does in the window of that scene each time it runs; a
    // window without a script is shown and closed at once.
    void on(const QString &identifier, Script script) { (*m_scripts)[identifier] = std::move(script); }
    // The scenes run so far, in order.
    QStringList runs() const { return *m_runs; }

private:
    std::shared_ptr<QHash<QString, Script>> m_scripts = std::make_shared<QHash<QString, Script>>();
    std::shared_ptr<QStringList> m_runs = std::make_shared<QStringList>();
    ModalRunner::Run m_previous;
};
