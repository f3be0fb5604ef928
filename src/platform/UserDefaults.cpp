#include "platform/UserDefaults.h"

#include "platform/Bundle.h"

#include <QSettings>

namespace {

// The program's own defaults domain; in tests under the temporary home.
QSettings defaults()
{
    return QSettings(QStringLiteral("Tenbrookwares"), Bundle::name());
}

} // namespace

bool UserDefaults::boolValue(const QString &key)
{
    return defaults().value(key).toBool();
}

int UserDefaults::integerValue(const QString &key)
{
    return defaults().value(key).toInt();
}

QString UserDefaults::stringValue(const QString &key)
{
    return defaults().value(key).toString();
}

bool UserDefaults::contains(const QString &key)
{
    return defaults().contains(key);
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    defaults().setValue(key, value);
}

void UserDefaults::remove(const QString &key)
{
    defaults().remove(key);
}
