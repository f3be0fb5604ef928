#include "widgets/ReportProgress.h"

#include "widgets/ProgressWindow.h"

#include <QProgressDialog>

namespace {

// Work of up to this many rows or sheets is done before anyone would wait for it.
constexpr qsizetype rowsWithoutProgress = 2000;
constexpr int sheetsWithoutProgress = 50;

} // namespace

ReportProgress::ReportProgress(QWidget *window, QString layoutText)
    : m_window(window)
    , m_layoutText(std::move(layoutText))
{ }

ReportProgress::~ReportProgress() = default;

QProgressDialog &ReportProgress::shown(const QString &text, int maximum)
{
    if (!m_dialog)
        m_dialog = openProgress(m_window, QStringLiteral("reportProgress"), text, maximum);
    m_dialog->setLabelText(text);
    m_dialog->setMaximum(maximum);
    return *m_dialog;
}

LayoutProgress ReportProgress::layout()
{
    return [this](qsizetype done, qsizetype total) {
        if (!m_dialog && total <= rowsWithoutProgress)
            return true;
        QProgressDialog &dialog = shown(m_layoutText, int(total));
        dialog.setValue(int(done)); // lets the window's events, and Cancel, through
        m_cancelled = dialog.wasCanceled();
        return !m_cancelled;
    };
}

SheetProgress ReportProgress::sheets()
{
    return [this](int printed, int sheets) {
        if (!m_dialog && sheets <= sheetsWithoutProgress)
            return;
        QProgressDialog &dialog = shown(QObject::tr("Printing sheet %1 of %2...").arg(printed).arg(sheets), sheets);
        dialog.setCancelButton(nullptr);
        dialog.setValue(printed);
    };
}
