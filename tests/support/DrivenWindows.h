// DrivenWindows: modal windows worked by the test as a user would, one queued driver a window.
#pragma once

#include "platform/Storyboard.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

// While it lives, every modal window is shown, handed to the next queued
// driver (if any), and closed; a window with no driver left closes at once.
// The scene identifiers of the windows run are kept.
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
