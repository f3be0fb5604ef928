// CompanySwitcher: makes a company file of the company folder the current company.
#pragma once

#include "shell/FileOutcome.h"

#include <QString>

class Preferences;

class CompanySwitcher
{
public:
    // When `fileName` (with its ".dat") is a name the settings can hold and in
    // the current company's folder opens as a company database: stores it as
    // DefaultDatabase, makes it the current company, posts "SwitchDB" and
    // prints the new name. Otherwise nothing changes and the outcome says why.
    static FileOutcome switchTo(Preferences &prefs, const QString &fileName);
};
