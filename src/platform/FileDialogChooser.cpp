#include "platform/FileDialogChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

QString nameFilter(const QStringList &fileTypes)
{
    if (fileTypes.isEmpty())
        return {};
    QStringList patterns;
    for (const QString &type : fileTypes)
        patterns.append(QStringLiteral("*.") + type);
    return patterns.join(QLatin1Char(' '));
}

QString runDialog(const FilePanelOptions &options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), options.title, options.directory);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    const QString filter = nameFilter(options.fileTypes);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave) {
        if (!options.fileTypes.isEmpty())
            dialog.setDefaultSuffix(options.fileTypes.constFirst());
        if (!options.proposedName.isEmpty())
            dialog.selectFile(options.proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString FileDialogChooser::chooseFileToOpen(const FilePanelOptions &options)
{
    return runDialog(options, QFileDialog::AcceptOpen);
}

QString FileDialogChooser::chooseFileToSave(const FilePanelOptions &options)
{
    return runDialog(options, QFileDialog::AcceptSave);
}
