// Form941Designee: the third-party designee of Part 4, kept in the settings file for every company.
#pragma once

#include <QString>

class Preferences;

struct Form941Designee {
    QString name;         // "DesigneeName"
    QString pin;          // "DesigneeEIN": the personal identification number the designee chose
    QString phone;        // "DesigneePhone"
    bool allowed = false; // "DesigneeYes": "1" on, "0" off

    // The settings as stored; "DesigneeYes" counts as on only when it reads as the whole number 1.
    static Form941Designee load(const Preferences &preferences);
    // Stores the four settings as typed, in their places (20 to 23), in one
    // write of the settings file; false when it cannot be written
    // (Preferences::saveError says why).
    bool save(Preferences &preferences) const;
};
