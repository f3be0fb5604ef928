// PreparerSettings: the paid preparer of the returns, kept in the settings file and so the same for every company.
#pragma once

#include <QString>

#include <array>

class Preferences;

class PreparerSettings
{
public:
    struct Setting {
        int position;        // the setting's place among the settings
        const char *element; // its name in the settings file
        const char *outlet;  // the field of the preparer window
    };

    // Preparer's name, firm, address, city, state, PTIN, EIN, phone, ZIP code.
    static const std::array<Setting, 9> &settings();

    using Values = std::array<QString, 9>; // in the order of settings()

    // The stored values (empty for a setting the file lacks), as typed.
    static Values load(const Preferences &prefs);

    // Stores the values as typed, all in one write of the settings file: it
    // holds all of them or none. False when the file cannot be written
    // (Preferences::saveError says why).
    static bool save(Preferences &prefs, const Values &values);
};
