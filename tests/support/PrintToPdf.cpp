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
        m_state->proposedPaper = printer.pageLayout().pageSize();
        m_state->proposedOrientation = printer.pageLayout().orientation();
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

} // namespace

PrintToPdf::PrintToPdf(const QString &path, const QPageSize &paper)
    : m_state(std::make_shared<State>())
    , m_previous(PrintPanel::install(std::make_unique<PdfPanel>(m_state)))
{
    m_state->path = path;
    m_state->paper = paper;
    QFile::remove(path);
}

PrintToPdf::~PrintToPdf()
{
    PrintPanel::install(std::move(m_previous));
}
