#include "store/Preferences.h"

#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/DatePattern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString rootName = QStringLiteral("settings");
const QString fileName = QStringLiteral("settings.xml");

Preferences::PrinterNameSource &printerNameSource()
{
    static Preferences::PrinterNameSource source;
    return source;
}

QString defaultPrinterName()
{
    const auto &source = printerNameSource();
    return source ? source() : QString();
}

// The file's root element; none when it cannot be read or is no well-formed element.
std::optional<XmlElement> readSettingsFile(const QString &path)
{
    Console::print(QStringLiteral("FILE AVAILABLE"));
    QFile file(path);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    return XmlElement::parse(text);
}

} // namespace

Preferences::Preferences()
    : settingsXML(rootName)
{
    const QString folder = settingsFolder();
    if (folder.isEmpty()) {
        Console::print(QStringLiteral("FILE PATH NOT AVAILABLE"));
        return;
    }
    Console::print(QStringLiteral("Settings Location: ") + folder);
    if (!QDir().mkpath(folder))
        Console::print(QStringLiteral("Cannot create the folder ") + folder);

    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path)) {
        Console::print(QStringLiteral("File unavailable"));
        createDefaultFile(folder);
        return;
    }
    if (auto root = readSettingsFile(path))
        settingsXML = std::move(*root);
}

void Preferences::createDefaultFile(const QString &folder)
{
    const QString year = DatePattern::format(Clock::now(), QStringLiteral("yyyy"));
    const QString databases = QDir(folder).filePath(QStringLiteral("Databases"));
    if (!QDir().mkpath(databases))
        Console::print(QStringLiteral("Create directory from preferences error: cannot create ") + databases);

    const std::pair<QString, QString> defaults[] = {
        {QStringLiteral("ExecutableDir"), databases},
        {QStringLiteral("DatabaseDir"), databases},
        {QStringLiteral("DefaultDatabase"), QStringLiteral("Company.dat")},
        {QStringLiteral("DefaultPrinter"), defaultPrinterName()},
        {QStringLiteral("PName"), {}},
        {QStringLiteral("FName"), {}},
        {QStringLiteral("Address"), {}},
        {QStringLiteral("City"), {}},
        {QStringLiteral("State"), {}},
        {QStringLiteral("PTIN"), {}},
        {QStringLiteral("EIN"), {}},
        {QStringLiteral("Phone"), {}},
        {QStringLiteral("Zip"), {}},
        {QStringLiteral("UsingYear"), year},
        {QStringLiteral("SelectYear"), {}},
        // The Form 941 designee window keeps its values here; without the keys
        // its changes would be dropped.
        {QStringLiteral("DesigneeName"), {}},
        {QStringLiteral("DesigneeEIN"), {}},
        {QStringLiteral("DesigneePhone"), {}},
        {QStringLiteral("DesigneeYes"), {}},
    };
    for (const auto &[key, value] : defaults)
        settingsXML.addChild(XmlElement(key, value));
    save();
}

QString Preferences::getValue(const QString &key) const
{
    const XmlElement *setting = settingsXML.child(key);
    return setting ? setting->stringValue() : QString();
}

bool Preferences::setValue(int position, const QString &key, const QString &value)
{
    Q_UNUSED(position)
    if (!settingsXML.replaceChild(XmlElement(key, value)))
        return true;
    return save();
}

void Preferences::reload()
{
    if (settingsFolder().isEmpty())
        return;
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path))
        return;
    if (auto root = readSettingsFile(path))
        settingsXML = std::move(*root);
}

bool Preferences::save() const
{
    if (settingsFolder().isEmpty()) {
        Console::print(QStringLiteral("Sync from preferences error: there is no documents folder"));
        return false;
    }
    QSaveFile file(settingsFilePath());
    const QByteArray bytes = settingsXML.toXml().toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    Console::print(QStringLiteral("Sync from preferences error: ") + file.errorString());
    return false;
}

QString Preferences::documentsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Preferences::settingsFolder()
{
    const QString documents = documentsDirectory();
    if (documents.isEmpty())
        return {};
    return QDir(documents).filePath(QStringLiteral("Tenbrookwares/") + Bundle::name());
}

QString Preferences::settingsFilePath()
{
    const QString folder = settingsFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

void Preferences::setDefaultPrinterNameSource(PrinterNameSource source)
{
    printerNameSource() = std::move(source);
}
