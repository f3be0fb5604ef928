// ShownPrintPanel: the program's own print panel shown offscreen and worked by the test once it shows.
#pragma once

#include "print/PrintPanel.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrintDialog;

// Installed for the lifetime of the object. Every print run shows the system's
// print dialog (PrintDialogPanel); once it shows, what it proposes is recorded
// and the work given does what a user would. A panel the work leaves open is
// cancelled, as a user closes it.
class ShownPrintPanel
{
public:
    using Work = std::function<void(QPrintDialog &panel)>;
    explicit ShownPrintPanel(Work work = {});
    ~ShownPrintPanel();
    ShownPrintPanel(const ShownPrintPanel &) = delete;
    ShownPrintPanel &operator=(const ShownPrintPanel &) = delete;

    // What one panel proposed as it showed.
    struct Proposal {
        QString jobName;  // the print job's name
        QString fileName; // the file Print to File writes, as its field shows it
    };
    const std::vector<Proposal> &proposals() const { return m_state->proposals; }

    // Clicks the panel's Print button.
    static void print(QPrintDialog &panel);

    struct State {
        Work work;
        std::vector<Proposal> proposals;
    };

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<PrintPanel> m_previous;
};
