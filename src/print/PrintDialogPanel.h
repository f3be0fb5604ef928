// PrintDialogPanel: the program's print panel, the system's print dialog run modally for its window.
#pragma once

#include "print/PrintPanel.h"

class PrintDialogPanel : public PrintPanel
{
public:
    bool choose(QPrinter &printer, QWidget *window) override;
};
