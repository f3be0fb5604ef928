#include "forms/941/Form941Designee.h"

#include "store/Preferences.h"

Form941Designee Form941Designee::load(const Preferences &preferences)
{
    bool ok = false;
    const int yes = preferences.getValue(QStringLiteral("DesigneeYes")).toInt(&ok);
    return {preferences.getValue(QStringLiteral("DesigneeName")), preferences.getValue(QStringLiteral("DesigneeEIN")),
            preferences.getValue(QStringLiteral("DesigneePhone")), ok && yes == 1};
}

void Form941Designee::save(Preferences &preferences) const
{
    preferences.setValue(20, QStringLiteral("DesigneeName"), name);
    preferences.setValue(21, QStringLiteral("DesigneeEIN"), pin);
    preferences.setValue(22, QStringLiteral("DesigneePhone"), phone);
    preferences.setValue(23, QStringLiteral("DesigneeYes"), allowed ? QStringLiteral("1") : QStringLiteral("0"));
}
