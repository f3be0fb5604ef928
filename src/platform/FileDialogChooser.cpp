#include "platform/FileDialogChooser.h"

#include "platform/DocumentsFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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

// The dialog asks before replacing the name it was given; a name that only got
// its type afterwards may name another existing file.
bool mayReplace(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return QMessageBox::question(
               QApplication::activeWindow(), QStringLiteral("Save"),
               QStringLiteral("%1 already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()))
        == QMessageBox::Yes;
}

QString runDialog(const FilePanelOptions &options, QFileDialog::AcceptMode mode, const QString &start)
{
    QFileDialog dialog(QApplication::activeWindow(), options.title, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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
            dialog.selectFile(start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString selected = dialog.selectedFiles().constFirst();
    if (mode == QFileDialog::AcceptOpen)
        return selected;
    const QString typed = FileDialogChooser::withFileType(selected, options.fileTypes);
    return typed == selected || mayReplace(typed) ? typed : QString();
}

} // namespace

QString FileDialogChooser::withFileType(const QString &chosen, const QStringList &fileTypes)
{
    if (fileTypes.isEmpty() || chosen.isEmpty())
        return chosen;
    for (const QString &type : fileTypes) {
        if (chosen.endsWith(QLatin1Char('.') + type, Qt::CaseInsensitive))
            return chosen;
    }
    return chosen + QLatin1Char('.') + fileTypes.constFirst();
}

// A panel without a folder of its own would open in the working folder, where
// a person does not look for their files.
QString FileDialogChooser::startPath(const FilePanelOptions &options, const QString &lastFolder)
{
    QString folder = options.directory.isEmpty() ? lastFolder : options.directory;
    if (folder.isEmpty())
        folder = DocumentsFolder::path();
    const QDir start(QDir(folder).absolutePath());
    return options.proposedName.isEmpty() ? start.path() : start.filePath(options.proposedName);
}

QString FileDialogChooser::remembered(const QString &chosen)
{
    if (!chosen.isEmpty())
        m_lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString FileDialogChooser::chooseFileToOpen(const FilePanelOptions &options)
{
    return remembered(runDialog(options, QFileDialog::AcceptOpen, startPath(options, m_lastFolder)));
}

QString FileDialogChooser::chooseFileToSave(const FilePanelOptions &options)
{
    return remembered(runDialog(options, QFileDialog::AcceptSave, startPath(options, m_lastFolder)));
}
