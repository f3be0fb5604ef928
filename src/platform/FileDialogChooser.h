// FileDialogChooser: the program's open and save panels, as modal file dialogs.
#pragma once

#include "platform/FileChooser.h"

class FileDialogChooser : public FileChooser
{
public:
    QString chooseFileToOpen(const FilePanelOptions &options) override;
    QString chooseFileToSave(const FilePanelOptions &options) override;
};
