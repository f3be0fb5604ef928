#include "widgets/ProgressWindow.h"

#include <QProgressDialog>

std::unique_ptr<QProgressDialog> openProgress(QWidget *window, const QString &outlet, const QString &text, int maximum)
{
    auto dialog = std::make_unique<QProgressDialog>(text, QObject::tr("Cancel"), 0, maximum, window);
    dialog->setObjectName(outlet);
    if (window)
        dialog->setWindowTitle(window->window()->windowTitle());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->show();
    return dialog;
}
