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
};
