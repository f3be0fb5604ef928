// Form941Preparer: the paid preparer of Part 5, as the preparer window keeps it in the settings file.
#pragma once

#include <QString>

class Preferences;

struct Form941Preparer {
    QString name;    // "PName"
    QString firm;    // "FName"
    QString address; // "Address"
    QString city;    // "City"
    QString state;   // "State"
    QString ptin;    // "PTIN"
    QString ein;     // "EIN", the firm's, as stored
    QString phone;   // "Phone"
    QString zip;     // "Zip"

    static Form941Preparer load(const Preferences &preferences);
};
