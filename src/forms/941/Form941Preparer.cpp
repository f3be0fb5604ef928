#include "forms/941/Form941Preparer.h"

#include "store/Preferences.h"

Form941Preparer Form941Preparer::load(const Preferences &preferences)
{
    const auto value = [&](const char *key) { return preferences.getValue(QLatin1String(key)); };
    return {value("PName"), value("FName"), value("Address"), value("City"), value("State"),
            value("PTIN"),  value("EIN"),   value("Phone"),   value("Zip")};
}
