#include "ScriptedWindows.h"

#include <QApplication>

ScriptedWindows::ScriptedWindows()
{
    m_previous = ModalRunner::install([scripts = m_scripts, runs = m_runs](QDialog &window) {
        runs->append(window.objectName());
        window.show();
        QApplication::processEvents();
        if (const auto script = scripts->value(window.objectName()))
            script(window);
        QApplication::processEvents();
        if (window.isVisible())
            window.close();
        return window.result();
    });
}

ScriptedWindows::~ScriptedWindows()
{
    ModalRunner::install(std::move(m_previous));
}
