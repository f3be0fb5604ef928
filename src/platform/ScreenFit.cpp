#include "platform/ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

// A usual title bar and border, for when no window is shown to measure.
const QSize usualFrame(20, 40);

// What the window manager adds around a window: measured on a shown window.
QSize frameAllowance()
{
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible())
            continue;
        const QSize frame = shown->frameGeometry().size() - shown->geometry().size();
        if (!frame.isEmpty())
            return frame;
    }
    return usualFrame;
}

} // namespace

void fitOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    if (QLayout *layout = window.layout())
        layout->activate();
    const QSize room = screen->availableGeometry().size() - frameAllowance();
    const QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSize()));
}
