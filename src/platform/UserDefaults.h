// UserDefaults: small values handed between windows and kept across runs (QSettings).
#pragma once

#include <QString>
#include <QVariant>

class UserDefaults
{
public:
    // Absent keys read as false, 0 and the empty text.
    static bool boolValue(const QString &key);
    static int integerValue(const QString &key);
    static QString stringValue(const QString &key);
    static bool contains(const QString &key);

    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);
};
