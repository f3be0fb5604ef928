#include "platform/Alert.h"

#include "platform/Console.h"
#include "platform/ServiceSlot.h"

namespace {

// Until a window presenter is installed, an alert is a console line and its first answer.
class ConsolePresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override
    {
        Console::print(alert.messageText + QStringLiteral(": ") + alert.informativeText);
        return 0;
    }
};

using Installed = ServiceSlot<AlertPresenter, ConsolePresenter>;

} // namespace

Alert::Alert(const QString &message, const QString &information)
    : messageText(message)
    , informativeText(information)
{ }

int Alert::runModal() const
{
    return AlertPresenter::current().present(*this);
}

std::unique_ptr<AlertPresenter> AlertPresenter::install(std::unique_ptr<AlertPresenter> presenter)
{
    return Installed::install(std::move(presenter));
}

AlertPresenter &AlertPresenter::current()
{
    return Installed::current();
}
