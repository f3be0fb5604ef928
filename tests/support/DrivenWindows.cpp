#include "support/DrivenWindows.h"

DrivenWindows::DrivenWindows()
{
    m_previous = ModalRunner::install([shared = m_shared](QDialog &window) {
        shared->identifiers.append(window.objectName());
        window.show();
        if (!shared->drivers.empty()) {
            const Driver driver = std::move(shared->drivers.front());
            shared->drivers.pop_front();
            driver(window);
        }
        window.close();
        return window.result();
    });
}

DrivenWindows::~DrivenWindows()
{
    ModalRunner::install(std::move(m_previous));
}
