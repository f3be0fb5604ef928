#include "print/PrintDialogPanel.h"

#include <QPrintDialog>

bool PrintDialogPanel::choose(QPrinter &printer, QWidget *window)
{
    QPrintDialog dialog(&printer, window);
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec() == QDialog::Accepted;
}
