#include "company/PreparerSettings.h"

#include "store/Preferences.h"

const std::array<PreparerSettings::Setting, 9> &PreparerSettings::settings()
{
    static const std::array<Setting, 9> list{{
        {5, "PName", "txtPName"},
        {6, "FName", "txtFName"},
        {7, "Address", "txtAddress"},
        {8, "City", "txtCity"},
        {9, "State", "txtState"},
        {10, "PTIN", "txtPTIN"},
        {11, "EIN", "txtEIN"},
        {12, "Phone", "txtPhone"},
        {13, "Zip", "txtZipCode"},
    }};
    return list;
}

PreparerSettings::Values PreparerSettings::load(const Preferences &prefs)
{
    Values values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = prefs.getValue(QLatin1String(settings()[i].element));
    return values;
}

bool PreparerSettings::save(Preferences &prefs, const Values &values)
{
    std::vector<Preferences::Change> changes;
    for (size_t i = 0; i < values.size(); ++i)
        changes.push_back({settings()[i].position, QLatin1String(settings()[i].element), values[i]});
    return prefs.setValues(changes);
}
