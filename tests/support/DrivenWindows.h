// DrivenWindows: modal windows worked by the test as a user would, each run recorded.
#pragma once

#include "platform/Storyboard.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// One window run modally: its scene identifier and the properties it was given
// (those its own class declares beyond QDialog's, and the dynamic ones).
struct ModalRun {
    QString identifier;
    QVariantMap properties;
};

// While it lives, every modal window is recorded, shown, handed to its driver
// (if any) and closed if still open, as a user would; the run's result is the
// window's. The previous runner is restored at the end.
class DrivenWindows
{
public:
    using Driver = std::function<void(QDialog &window)>;
    DrivenWindows();
    ~DrivenWindows();
    DrivenWindows(const DrivenWindows &) = delete;
    DrivenWindows &operator=(const DrivenWindows &) = delete;

    // Works the next window run that no scene's driver works, whichever it is.
    void drive(Driver driver) { m_shared->queued.push_back(std::move(driver)); }
    // Works every run of the window of that scene.
    void drive(const QString &identifier, Driver driver) { m_shared->byScene.insert(identifier, std::move(driver)); }

    const std::vector<ModalRun> &runs() const { return m_shared->runs; }
    // The scene identifiers of the windows run so far, in order.
    QStringList identifiers() const;

private:
    struct Shared {
        std::deque<Driver> queued;
        QHash<QString, Driver> byScene;
        std::vector<ModalRun> runs;

        int run(QDialog &window);
        Driver driverOf(const QString &identifier);
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    ModalRunner::Run m_previous;
};
