// FileChooser: the open and save panels, behind an interface that tests replace.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

struct FilePanelOptions {
    QString title;         // the panel's title (its question to the user)
    QString directory;     // folder the panel starts in; empty: the panel's own choice
    QString proposedName;  // save panel: the file name offered
    QStringList fileTypes; // allowed extensions without the dot ("dat", "csv"); empty: any
};

class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The chosen file's path; empty when the user cancelled.
    virtual QString chooseFileToOpen(const FilePanelOptions &options) = 0;
    virtual QString chooseFileToSave(const FilePanelOptions &options) = 0;

    // Installs the chooser every panel goes through; returns the previous one.
    // Until the program installs FileDialogChooser, every panel is cancelled.
    static std::unique_ptr<FileChooser> install(std::unique_ptr<FileChooser> chooser);
    static FileChooser &current();
};
