#include "print/PrintPanel.h"

#include "platform/Console.h"
#include "platform/ServiceSlot.h"

namespace {

// Without a print dialog there is nobody to ask: the run counts as cancelled.
class CancellingPanel : public PrintPanel
{
public:
    bool choose(QPrinter &, QWidget *) override
    {
        Console::print(QStringLiteral("No print panel available"));
        return false;
    }
};

using Installed = ServiceSlot<PrintPanel, CancellingPanel>;

} // namespace

std::unique_ptr<PrintPanel> PrintPanel::install(std::unique_ptr<PrintPanel> panel)
{
    return Installed::install(std::move(panel));
}

PrintPanel &PrintPanel::current()
{
    return Installed::current();
}
