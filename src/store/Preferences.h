// Preferences: the user's settings file settings.xml, read when made, saved at each change.
#pragma once

#include "store/XmlElement.h"

#include <QString>

#include <functional>

// Each window or routine that needs a setting makes its own instance; an instance
// sees changes saved by others only when made or reloaded. Main thread only.
// The file lives in Documents/Tenbrookwares/<bundle name>/settings.xml beside the
// default company folder "Databases".
class Preferences
{
public:
    // Reads the settings file, or makes it (and the "Databases" folder) with the
    // default settings when it does not exist.
    Preferences();

    // The text of the setting; empty when the file holds no such setting.
    QString getValue(const QString &key) const;

    // Replaces the setting in its place and saves at once; does nothing when the
    // file holds no such setting. `position` is the caller's index of the key;
    // it does not decide which setting is replaced. False when the file could not
    // be written: the change is then held in memory only.
    bool setValue(int position, const QString &key, const QString &value);

    // Reads the file again; a missing or unreadable file keeps what is held.
    void reload();

    // Writes every setting to the file (replacing it whole, never half-written);
    // false, with a console line, when it could not be written.
    bool save() const;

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
    void createDefaultFile(const QString &folder);

    XmlElement settingsXML;   // the root "settings"; each child is one setting
};
