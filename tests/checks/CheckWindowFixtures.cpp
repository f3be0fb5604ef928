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

} // namespace

AnsweringChooser::AnsweringChooser(QString path)
    : m_previous(FileChooser::install(std::make_unique<Chooser>(std::move(path), m_options)))
{ }

AnsweringChooser::~AnsweringChooser()
{
    FileChooser::install(std::move(m_previous));
}
