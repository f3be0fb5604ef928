#include "forms/941/Form941Designee.h"

#include "store/Preferences.h"

Form941Designee Form941Designee::load(const Preferences &preferences)
{
    bool ok = false;
    const int yes = preferences.getValue(QStringLiteral("DesigneeYes")).toInt(&ok);
    return {preferences.getValue(QStringLiteral("DesigneeName")), preferences.getValue(QStringLiteral("DesigneeEIN")),
            preferences.getValue(QStringLiteral("DesigneePhone")), ok && yes == 1};
}

bool Form941Designee::save(Preferences &preferences) const
{
    const QString yes = allowed ? QStringLiteral("1") : QStringLiteral("0");
    return preferences.setValues({{20, QStringLiteral("DesigneeName"), name},
                                  {21, QStringLiteral("DesigneeEIN"), pin},
                                  {22, QStringLiteral("DesigneePhone"), phone},
                                  {23, QStringLiteral("DesigneeYes"), yes}});
}
