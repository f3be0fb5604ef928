#include "CheckWindowFixtures.h"

namespace {

class Chooser : public FileChooser
{
public:
    Chooser(QString path, std::shared_ptr<FilePanelOptions> options)
        : m_path(std::move(path))
        , m_options(std::move(options))
    { }

    QString chooseFileToOpen(const FilePanelOptions &options) override
    {
        *m_options = options;
        return m_path;
    }
    QString chooseFileToSave(const FilePanelOptions &options) override { return chooseFileToOpen(options); }

private:
    QString m_path;
    std::shared_ptr<FilePanelOptions> m_options;
};

}  // namespace

DrivenWindows::DrivenWindows()
{
    m_previous = ModalRunner::install([shared = m_shared](QDialog &window) {
        shared->identifiers.append(window.objectName());
        window.show();
        if (!shared->drivers.empty()) {
            const Driver driver = std::move(shared->drivers.front());
            shared->drivers.pop_front();
            driver(window);
        }
        window.close();
        return window.result();
    });
}

DrivenWindows::~DrivenWindows()
{
    ModalRunner::install(std::move(m_previous));
}

AnsweringChooser::AnsweringChooser(QString path)
    : m_previous(FileChooser::install(std::make_unique<Chooser>(std::move(path), m_options)))
{ }

AnsweringChooser::~AnsweringChooser()
{
    FileChooser::install(std::move(m_previous));
}
