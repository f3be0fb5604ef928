// PrintPanel: the print panel, behind an interface that tests replace (they print to PDF).
#pragma once

#include <memory>

class QPrinter;
class QWidget;

class PrintPanel
{
public:
    virtual ~PrintPanel() = default;

    // Lets the user choose the printer, the paper and the copies on `printer`,
    // modal for `window`; true to print, false when the user cancelled.
    virtual bool choose(QPrinter &printer, QWidget *window) = 0;

    // Installs the panel every print run goes through; returns the previous one.
    // Until the program installs PrintDialogPanel, every print run is cancelled.
    static std::unique_ptr<PrintPanel> install(std::unique_ptr<PrintPanel> panel);
    static PrintPanel &current();
};
