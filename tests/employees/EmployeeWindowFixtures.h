// Fixtures of the employee window tests: modal runs that the test drives or records.
#pragma once

#include "platform/Storyboard.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// One window run modally: its scene identifier and the properties it was given.
struct ModalRun {
    QString identifier;
    QVariantMap properties; // declared and dynamic properties of the window's own class
};

// For the lifetime of the object every modal run is recorded and handed to the
// driver of its scene identifier, if any (which shows the window, works it and
// may close it); without a driver the run ends at once.
class DrivenModalRuns
{
public:
    using Driver = std::function<void(QDialog &window)>;

    DrivenModalRuns();
    ~DrivenModalRuns();
    void drive(const QString &identifier, Driver driver) { m_shared->drivers.insert(identifier, std::move(driver)); }
    const std::vector<ModalRun> &runs() const { return m_shared->runs; }
    QStringList identifiers() const;

private:
    struct Shared {
        std::vector<ModalRun> runs;
        QHash<QString, Driver> drivers;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    ModalRunner::Run m_previous;
};

// Registers a plain dialog under a scene identifier, as a window of another
// subsystem would be, and restores what was registered before.
class StandInScene
{
public:
    StandInScene(const QString &storyboard, const QString &identifier);
    ~StandInScene();

private:
    QString m_storyboard;
    QString m_identifier;
    Storyboard::Factory m_previous;
};
