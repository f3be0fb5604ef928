// UserDefaults: small values handed between windows and kept across runs (QSettings).
#pragma once

#include "platform/UnwrittenFile.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class UserDefaults
{
public:
    // Absent keys read as false, 0 and the empty text.
    static bool boolValue(const QString &key);
    static int integerValue(const QString &key);
    static QString stringValue(const QString &key);
    static bool contains(const QString &key);

    // Unchecked; saveValues says when the file does not take a value.
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);

    // Writes the values to the defaults file at once, all of them or none:
    // when the file cannot be written, each key keeps the value it had (or
    // stays absent) and the file is returned with the reason; none when written.
    [[nodiscard]] static std::optional<UnwrittenFile>
    saveValues(const std::vector<std::pair<QString, QVariant>> &values);

    // The defaults file.
    static QString filePath();
};
