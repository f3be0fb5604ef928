#include "platform/UserDefaults.h"

#include "platform/Bundle.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

namespace {

// The program's own defaults domain; in tests under the temporary home.
QSettings defaults()
{
    return QSettings(QStringLiteral("Tenbrookwares"), Bundle::name());
}

// QSettings tells only that its file could not be written. A file of one
// page written beside it (and removed at once) meets the same fault and
// gives the system's words for it.
QString reasonNotWritten(const QString &path)
{
    QFile existing(path);
    if (existing.exists() && !existing.open(QIODevice::ReadWrite))
        return existing.errorString();
    QTemporaryFile probe(path + QStringLiteral(".XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    const QByteArray page(4096, ' ');
    if (probe.write(page) != page.size() || !probe.flush())
        return probe.errorString();
    return QStringLiteral("the system gave no reason");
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

// QSettings keeps a value its file did not take and writes it at its next
// sync; so on a failure each key is given back what it had, which is what the
// file holds.
std::optional<UnwrittenFile> UserDefaults::saveValues(const std::vector<std::pair<QString, QVariant>> &values)
{
    QSettings settings = defaults();
    std::vector<std::optional<QVariant>> previous;
    for (const auto &[key, value] : values) {
        previous.push_back(settings.contains(key) ? std::optional(settings.value(key)) : std::nullopt);
        settings.setValue(key, value);
    }
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return std::nullopt;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (previous[i])
            settings.setValue(values[i].first, *previous[i]);
        else
            settings.remove(values[i].first);
    }
    return UnwrittenFile{QStringLiteral("defaults file"), settings.fileName(), reasonNotWritten(settings.fileName())};
}

QString UserDefaults::filePath()
{
    return defaults().fileName();
}
