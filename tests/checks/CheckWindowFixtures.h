// CheckWindowFixtures: modal windows driven by the test, and an open panel that answers with a path.
#pragma once

#include "platform/FileChooser.h"
#include "platform/Storyboard.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

// While it lives, every modal window is shown, handed to the next driver (if
// any), and closed; the scene identifiers of the windows run are kept.
class DrivenWindows
{
public:
    using Driver = std::function<void(QDialog &window)>;

    DrivenWindows();
    ~DrivenWindows();

    void drive(Driver driver) { m_shared->drivers.push_back(std::move(driver)); }
    QStringList identifiers() const { return m_shared->identifiers; }

private:
    struct Shared {
        std::deque<Driver> drivers;
        QStringList identifiers;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    ModalRunner::Run m_previous;
};

// While it lives, every open panel answers with the path given (empty: Cancel).
class AnsweringChooser
{
public:
    explicit AnsweringChooser(QString path);
    ~AnsweringChooser();

    // The options of the last panel shown.
    FilePanelOptions lastOptions() const { return *m_options; }

private:
    std::shared_ptr<FilePanelOptions> m_options = std::make_shared<FilePanelOptions>();
    std::unique_ptr<FileChooser> m_previous;
};
