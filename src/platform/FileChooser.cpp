#include "platform/FileChooser.h"

#include "platform/Console.h"
#include "platform/ServiceSlot.h"

namespace {

// Without a window chooser there is nobody to ask: the panel counts as cancelled.
class CancellingChooser : public FileChooser
{
public:
    QString chooseFileToOpen(const FilePanelOptions &options) override { return cancel(options); }
    QString chooseFileToSave(const FilePanelOptions &options) override { return cancel(options); }

private:
    static QString cancel(const FilePanelOptions &options)
    {
        Console::print(QStringLiteral("No file panel available: ") + options.title);
        return {};
    }
};

using Installed = ServiceSlot<FileChooser, CancellingChooser>;

} // namespace

std::unique_ptr<FileChooser> FileChooser::install(std::unique_ptr<FileChooser> chooser)
{
    return Installed::install(std::move(chooser));
}

FileChooser &FileChooser::current()
{
    return Installed::current();
}
