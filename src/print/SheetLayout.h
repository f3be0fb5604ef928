// SheetLayout: how a long page is laid out: whole for the screen or cut for printed sheets, and who hears how far it has come.
#pragma once

#include <QtGlobal>

#include <functional>
#include <utility>

// Items laid out so far of all of them; false stops the layout (the rest is left
// out and the page is not used).
using LayoutProgress = std::function<bool(qsizetype done, qsizetype total)>;

struct SheetLayout {
    // Not explicit: a sheet height alone is a layout nobody waits on.
    SheetLayout(qreal height = 0, LayoutProgress heard = {})
        : sheetHeight(height)
        , progress(std::move(heard))
    { }

    qreal sheetHeight;       // page points of one printed sheet; 0: one uncut page for the screen
    LayoutProgress progress; // may be empty
};
