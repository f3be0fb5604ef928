// Preferences: the user's settings file settings.xml, read when made, saved at each change.
#pragma once

#include "store/XmlElement.h"

#include <QString>

#include <functional>
#include <vector>

// What a Preferences put right in the settings it read, for a window to tell the user.
struct SettingsRepair {
    enum class Kind {
        DamagedFileReset,      // the file could not be read: it is kept as `detail`, the default settings were written
        DamagedFileKept,       // the file could not be read nor set aside (`detail` says why): the default
                               // settings hold in memory, the file is as it was
        CompanyFolderReplaced, // DatabaseDir named `detail`, no folder: it names the default company folder now
        CompanyFileReplaced,   // DefaultDatabase was refused (`detail` says why): it names "Company.dat" now
    };
    Kind kind;
    QString detail;
};

// Each window or routine that needs a setting makes its own instance; an instance
// sees changes saved by others only when made or reloaded. Main thread only.
// The file lives in Documents/Tenbrookwares/<bundle name>/settings.xml beside the
// default company folder "Databases".
class Preferences
{
public:
    // Reads the settings file, or makes it (and the "Databases" folder) with the
    // default settings when it does not exist. A file that cannot be read (not
    // well-formed, empty, truncated, no root named "settings": a prefixed
    // "p:settings" is none) is renamed
    // "settings.xml.damaged" and the default settings are written in its place.
    // Then the company must lie in a folder: a DatabaseDir that names no folder
    // is replaced by the default company folder (made again when missing), and
    // a DefaultDatabase that is no plain file name by "Company.dat"; each
    // repair is saved and listed in repairs().
    Preferences();

    // The text of the setting; empty when the file holds no such setting.
    QString getValue(const QString &key) const;

    // One setting to replace: `position` is the caller's index of the key; it
    // does not decide which setting is replaced.
    struct Change {
        int position;
        QString key;
        QString value;
    };

    // Replaces the setting in its place and saves at once; does nothing when the
    // file holds no such setting. False when the file could not be written
    // (saveError() says why): the change is then held in memory only.
    bool setValue(int position, const QString &key, const QString &value);

    // The same for the settings of one window, in one rewrite of the file: it
    // holds all of the changes or none of them.
    bool setValues(const std::vector<Change> &changes);

    // Makes the company file `fileName` the current company (DefaultDatabase)
    // and saves. When the file cannot be written, the settings held keep naming
    // the company of before and the reason is returned, in words for the user;
    // empty when saved.
    QString setDefaultDatabase(const QString &fileName);

    // Reads the file again; a missing or unreadable file keeps what is held.
    // The company folder and file name read are checked as at creation.
    void reload();

    // What the last creation or reload put right; empty when nothing was wrong.
    const std::vector<SettingsRepair> &repairs() const { return m_repairs; }

    // Writes every setting to the file (replacing it whole, never half-written);
    // false, with a console line, when it could not be written.
    bool save() const;

    // Why the last save could not write the file; empty when it wrote it.
    const QString &saveError() const { return m_saveError; }

    // What a window tells when its settings (`what`: "The paid preparer") could
    // not be saved: the file, saveError() and that the entries are kept.
    QString saveFailureMessage(const QString &what) const;

    // The user's documents folder; empty when there is none.
    static QString documentsDirectory();
    // Documents/Tenbrookwares/<bundle name>; empty without a documents folder.
    static QString settingsFolder();
    static QString settingsFilePath();

    // The name of the system's default printer, recorded when the file is made.
    // The program installs QPrinterInfo::defaultPrinterName at start (printing is
    // a widget library); without a source the name is empty.
    using PrinterNameSource = std::function<QString()>;
    static void setDefaultPrinterNameSource(PrinterNameSource source);

private:
    void addDefaultSettings(const QString &folder);
    void setAsideDamagedFile(const QString &folder, const QString &path);
    void keepCompanyInFolder(const QString &folder);
    void setOrAdd(const QString &key, const QString &value);

    XmlElement settingsXML;                // the root "settings"; each child is one setting
    std::vector<SettingsRepair> m_repairs; // what the last creation or reload put right
    mutable QString m_saveError;           // why the last save failed; empty when it did not
};
