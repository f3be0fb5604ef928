// fitOnScreen: a window made to fit the screen's available area, its frame included, before it is shown.
#pragma once

class QWidget;

// Gives the window the size it asks for, or the screen's available area less
// the window frame when it asks for more; a window cannot be made smaller than
// its layout's minimum. Shown then, Qt places it wholly on the screen (centred
// on the window it belongs to, moved in from the edges). A window whose
// content may be taller than the screen lets that content scroll.
void fitOnScreen(QWidget &window);
