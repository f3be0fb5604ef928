// CompanySwitcher: makes a company file of the company folder the current company.
#pragma once

#include <QString>

class Preferences;

class CompanySwitcher
{
public:
    // When `fileName` (with its ".dat") in the settings' DatabaseDir opens as a
    // company database: stores it as DefaultDatabase, sets defaultDatabase,
    // posts "SwitchDB", prints the new name and answers true. Otherwise nothing
    // changes and the answer is false.
    static bool switchTo(Preferences &prefs, const QString &fileName);
};
