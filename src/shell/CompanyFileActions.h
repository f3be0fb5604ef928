// CompanyFileActions: the back-up, duplicate and employee-list export as the user
// runs them: the save panel, the file work and the message that reports it.
#pragma once

class CompanyFileActions
{
public:
    enum class CopyVariant {
        Backup,     // the menu's back-up: proposed back-up name, in the Documents folder
        Duplicate,  // the menu's duplicate: no proposed name, in the Documents folder
        ExitBackup, // the exit dialog's back-up: proposed back-up name, the panel's own folder
    };

    enum class CopyResult {
        Cancelled, // the user cancelled the panel; nothing was written
        Copied,    // the copy is made and "Backup Saved" was shown
        Failed,    // the copy failed, the user was told why; nothing was overwritten
    };

    // Copies the current company file (from the settings) where the user points.
    // The copy is not opened: the current company stays the same.
    static CopyResult copyCompanyFile(CopyVariant variant);

    // Writes the current company's employee list as a CSV file where the user
    // points, and tells the user how it went.
    static void exportEmployeeList();
};
