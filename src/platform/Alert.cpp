#include "platform/Alert.h"

#include "platform/Console.h"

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

std::unique_ptr<AlertPresenter> &installed()
{
    static std::unique_ptr<AlertPresenter> presenter = std::make_unique<ConsolePresenter>();
    return presenter;
}

} // namespace

Alert::Alert(const QString &messageText, const QString &informativeText)
    : messageText(messageText)
    , informativeText(informativeText)
{
}

int Alert::runModal() const
{
    return AlertPresenter::current().present(*this);
}

std::unique_ptr<AlertPresenter> AlertPresenter::install(std::unique_ptr<AlertPresenter> presenter)
{
    if (!presenter)
        presenter = std::make_unique<ConsolePresenter>();
    std::swap(installed(), presenter);
    return presenter;
}

AlertPresenter &AlertPresenter::current()
{
    return *installed();
}
