// ReportProgress: the progress dialog of a long report's build or print, with Cancel until sheets go to the printer.
#pragma once

#include "print/SheetLayout.h"
#include "print/SheetPrinter.h"

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The dialog ("reportProgress") shows, modal for the window, once a layout has
// more than 2,000 rows or a print more than 50 sheets; shorter work shows
// nothing. Cancel stops the layout, and its page is not used: a print then
// prints nothing. Sheets that have gone to the printer cannot be called back,
// so while they go the dialog only counts them.
class ReportProgress
{
public:
    // `layoutText` says what the layout is for ("Building the report...").
    ReportProgress(QWidget *window, QString layoutText);
    ~ReportProgress();
    ReportProgress(const ReportProgress &) = delete;
    ReportProgress &operator=(const ReportProgress &) = delete;

    // For the layout, and for the sheets of the print; both live as long as this.
    LayoutProgress layout();
    SheetProgress sheets();

    // Whether Cancel stopped the layout.
    bool cancelled() const { return m_cancelled; }

private:
    QProgressDialog &shown(const QString &text, int maximum);

    QWidget *m_window;
    QString m_layoutText;
    std::unique_ptr<QProgressDialog> m_dialog;
    bool m_cancelled = false;
};
