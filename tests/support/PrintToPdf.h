// PrintToPdf: a print panel for tests that prints to a PDF file under tests/output/ instead of asking.
#pragma once

#include "print/PrintPanel.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>

// Installed for the lifetime of the object. Every panel shown answers "Print"
// on a PDF printer of the given paper (Letter unless a test says otherwise)
// whose output is `path`, until cancelNext() makes the next panel answer
// "Cancel". The file at `path` is removed first, so a test sees only its own.
class PrintToPdf
{
public:
    explicit PrintToPdf(const QString &path, const QPageSize &paper = QPageSize(QPageSize::Letter));
    ~PrintToPdf();

    void cancelNext() { m_state->cancelNext = true; }
    int panelsShown() const { return m_state->panelsShown; }
    // The paper and orientation the last panel was opened on, before it chose its own.
    QPageSize proposedPaper() const { return m_state->proposedPaper; }
    QPageLayout::Orientation proposedOrientation() const { return m_state->proposedOrientation; }
    QString path() const { return m_state->path; }

    struct State {
        QString path;
        QPageSize paper;
        bool cancelNext = false;
        int panelsShown = 0;
        QPageSize proposedPaper;
        QPageLayout::Orientation proposedOrientation = QPageLayout::Portrait;
    };

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<PrintPanel> m_previous;
};
