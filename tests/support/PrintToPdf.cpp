#include "support/PrintToPdf.h"

#include <QFile>
#include <QPrinter>

namespace {

class PdfPanel : public PrintPanel
{
public:
    explicit PdfPanel(std::shared_ptr<PrintToPdf::State> state)
        : m_state(std::move(state))
    { }

    bool choose(QPrinter &printer, QWidget *) override
    {
        ++m_state->panelsShown;
        if (m_state->cancelNext) {
            m_state->cancelNext = false;
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_state->path);
        printer.setPageSize(m_state->paper);
        return true;
    }

private:
    std::shared_ptr<PrintToPdf::State> m_state;
};

}  // namespace

PrintToPdf::PrintToPdf(const QString &path, const QPageSize &paper)
    : m_state(std::make_shared<State>(State { path, paper }))
    , m_previous(PrintPanel::install(std::make_unique<PdfPanel>(m_state)))
{
    QFile::remove(path);
}

PrintToPdf::~PrintToPdf()
{
    PrintPanel::install(std::move(m_previous));
}
