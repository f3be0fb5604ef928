#include "platform/FileChooser.h"

#include "platform/Console.h"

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

std::unique_ptr<FileChooser> &installed()
{
    static std::unique_ptr<FileChooser> chooser = std::make_unique<CancellingChooser>();
    return chooser;
}

} // namespace

std::unique_ptr<FileChooser> FileChooser::install(std::unique_ptr<FileChooser> chooser)
{
    if (!chooser)
        chooser = std::make_unique<CancellingChooser>();
    std::swap(installed(), chooser);
    return chooser;
}

FileChooser &FileChooser::current()
{
    return *installed();
}
