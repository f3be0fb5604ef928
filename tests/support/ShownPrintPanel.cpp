#include "support/ShownPrintPanel.h"

#include "print/PrintDialogPanel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QPrintDialog *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

class WorkedPanel : public PrintPanel
{
public:
    explicit WorkedPanel(std::shared_ptr<ShownPrintPanel::State> state)
        : m_state(std::move(state))
    { }

    bool choose(QPrinter &printer, QWidget *window) override
    {
        // Runs in the dialog's own event loop, once it shows.
        QTimer::singleShot(0, [state = m_state, jobName = printer.docName()] {
            QPrintDialog *dialog = shownDialog();
            ASSERT_NE(dialog, nullptr);
            // The field of Print to File, by the name the dialog's form gives it.
            const auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            EXPECT_NE(fileName, nullptr);
            state->proposals.push_back({jobName, fileName ? fileName->text() : QString()});
            if (state->work)
                state->work(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        return PrintDialogPanel().choose(printer, window);
    }

private:
    std::shared_ptr<ShownPrintPanel::State> m_state;
};

} // namespace

ShownPrintPanel::ShownPrintPanel(Work work)
    : m_state(std::make_shared<State>())
    , m_previous(PrintPanel::install(std::make_unique<WorkedPanel>(m_state)))
{
    m_state->work = std::move(work);
}

ShownPrintPanel::~ShownPrintPanel()
{
    PrintPanel::install(std::move(m_previous));
}

void ShownPrintPanel::print(QPrintDialog &panel)
{
    auto *buttons = panel.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
}
