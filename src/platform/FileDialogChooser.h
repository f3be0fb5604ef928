// FileDialogChooser: the program's open and save panels, as modal file dialogs.
#pragma once

#include "platform/FileChooser.h"

class FileDialogChooser : public FileChooser
{
public:
    QString chooseFileToOpen(const FilePanelOptions &options) override;
    QString chooseFileToSave(const FilePanelOptions &options) override;

    // The path a save panel answers: the chosen one, with "." and the first file
    // type appended whenever it does not already end with one of the types
    // ("Acme.IncBK12-26-2026" becomes "Acme.IncBK12-26-2026.dat"; "x.dat" stays).
    static QString withFileType(const QString &chosen, const QStringList &fileTypes);

    // Where a panel opens, as an absolute path: the options' folder, else the
    // folder last chosen in a panel (`lastFolder`), else the documents folder
    // (the home folder while there is none); with the proposed name in it.
    static QString startPath(const FilePanelOptions &options, const QString &lastFolder);

private:
    // Keeps the chosen file's folder for the next panel.
    QString remembered(const QString &chosen);

    QString m_lastFolder; // the folder of the file last chosen, where the next panel without a folder opens
};
