#include "store/Preferences.h"

#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/DatePattern.h"
#include "platform/UnwrittenFile.h"
#include "store/CompanyFileName.h"
#include "store/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString rootName = QStringLiteral("settings");
const QString fileName = QStringLiteral("settings.xml");
const QString databaseDirKey = QStringLiteral("DatabaseDir");
const QString defaultDatabaseKey = QStringLiteral("DefaultDatabase");
const QString defaultCompanyFile = QStringLiteral("Company.dat");

QString defaultCompanyFolder(const QString &settingsFolder)
{
    return QDir(settingsFolder).filePath(QStringLiteral("Databases"));
}

void makeCompanyFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        Console::print(QStringLiteral("Create directory from preferences error: cannot create ") + path);
}

// A name beside the settings file that nothing holds yet: "settings.xml.damaged",
// then "settings.xml.damaged-2" and on, so an earlier damaged copy stays too.
QString nameForDamagedCopy(const QString &path)
{
    const QString first = path + QStringLiteral(".damaged");
    QString candidate = first;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = first + QLatin1Char('-') + QString::number(n);
    return candidate;
}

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

// The file's root element; none when it cannot be read, is no well-formed
// element or its root is not "settings".
std::optional<XmlElement> readSettingsFile(const QString &path)
{
    Console::print(QStringLiteral("FILE AVAILABLE"));
    QFile file(path);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    std::optional<XmlElement> root = XmlElement::parse(text);
    if (root && root->name() != rootName)
        return std::nullopt;
    return root;
}

// The Form 941 designee window keeps its values in these keys, after the
// specified children.
const QStringList &designeeKeys()
{
    static const QStringList keys{QStringLiteral("DesigneeName"), QStringLiteral("DesigneeEIN"),
                                  QStringLiteral("DesigneePhone"), QStringLiteral("DesigneeYes")};
    return keys;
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
        addDefaultSettings(folder);
        save();
        return;
    }
    if (auto root = readSettingsFile(path))
        settingsXML = std::move(*root);
    else
        setAsideDamagedFile(folder, path);
    keepCompanyInFolder(folder);
}

void Preferences::addDefaultSettings(const QString &folder)
{
    const QString year = DatePattern::format(Clock::now(), QStringLiteral("yyyy"));
    const QString databases = defaultCompanyFolder(folder);
    makeCompanyFolder(databases);

    const std::pair<QString, QString> defaults[] = {
        {QStringLiteral("ExecutableDir"), databases},
        {databaseDirKey, databases},
        {defaultDatabaseKey, defaultCompanyFile},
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
    };
    for (const auto &[key, value] : defaults)
        settingsXML.addChild(XmlElement(key, value));
    for (const QString &key : designeeKeys())
        settingsXML.addChild(XmlElement(key, QString()));
}

// An unreadable file would leave every setting empty, and the company folder
// with it the root of the file system. It is kept under another name for the
// user, and the default settings take its place.
void Preferences::setAsideDamagedFile(const QString &folder, const QString &path)
{
    const QString copy = nameForDamagedCopy(path);
    QFile damaged(path);
    const bool setAside = damaged.rename(copy);
    addDefaultSettings(folder);
    if (!setAside) {
        // Saving now would write over the only copy of the user's settings.
        Console::print(QStringLiteral("The settings file cannot be read nor set aside: ") + damaged.errorString());
        m_repairs.push_back({SettingsRepair::Kind::DamagedFileKept, damaged.errorString()});
        return;
    }
    Console::print(QStringLiteral("The settings file cannot be read; it is kept as ") + copy);
    save();
    m_repairs.push_back({SettingsRepair::Kind::DamagedFileReset, copy});
}

// The current company is one file inside a folder that exists; anything else
// would build its paths from the root of the file system or elsewhere outside
// the program's folder.
void Preferences::keepCompanyInFolder(const QString &folder)
{
    bool changed = false;
    const QString databases = defaultCompanyFolder(folder);
    const QString companyFolder = getValue(databaseDirKey);
    const QFileInfo companyFolderInfo(companyFolder);
    const bool isDefault
        = companyFolderInfo.isAbsolute() && QDir::cleanPath(companyFolder) == QDir::cleanPath(databases);
    if (isDefault && !companyFolderInfo.isDir()) {
        makeCompanyFolder(databases); // the program's own folder is made again
    } else if (!isDefault
               && (companyFolder.isEmpty() || companyFolderInfo.isRelative() || !companyFolderInfo.isDir())) {
        makeCompanyFolder(databases);
        setOrAdd(databaseDirKey, databases);
        m_repairs.push_back({SettingsRepair::Kind::CompanyFolderReplaced, companyFolder});
        changed = true;
    }
    if (const QString refusal = CompanyFileName::refusal(getValue(defaultDatabaseKey)); !refusal.isEmpty()) {
        setOrAdd(defaultDatabaseKey, defaultCompanyFile);
        m_repairs.push_back({SettingsRepair::Kind::CompanyFileReplaced, refusal});
        changed = true;
    }
    if (changed)
        save();
}

void Preferences::setOrAdd(const QString &key, const QString &value)
{
    if (!settingsXML.replaceChild(XmlElement(key, value)))
        settingsXML.addChild(XmlElement(key, value));
}

QString Preferences::getValue(const QString &key) const
{
    const XmlElement *setting = settingsXML.child(key);
    return setting ? setting->stringValue() : QString();
}

bool Preferences::setValue(int position, const QString &key, const QString &value)
{
    return setValues({{position, key, value}});
}

bool Preferences::setValues(const std::vector<Change> &changes)
{
    bool changed = false;
    for (const Change &change : changes) {
        if (settingsXML.replaceChild(XmlElement(change.key, change.value))) {
            changed = true;
        } else if (designeeKeys().contains(change.key)) {
            // A file of an earlier version lacks the designee's keys: they are added, not dropped.
            settingsXML.addChild(XmlElement(change.key, change.value));
            changed = true;
        }
    }
    return !changed || save();
}

QString Preferences::setDefaultDatabase(const QString &fileName)
{
    const QString previous = getValue(defaultDatabaseKey);
    setOrAdd(defaultDatabaseKey, fileName);
    if (save())
        return {};
    setOrAdd(defaultDatabaseKey, previous);
    return QStringLiteral("The settings file could not be written (%1), so %2 cannot become the current company.")
        .arg(m_saveError, fileName);
}

void Preferences::reload()
{
    m_repairs.clear();
    const QString folder = settingsFolder();
    if (folder.isEmpty())
        return;
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path))
        return;
    if (auto root = readSettingsFile(path)) {
        settingsXML = std::move(*root);
        keepCompanyInFolder(folder);
    }
}

bool Preferences::save() const
{
    if (settingsFolder().isEmpty()) {
        m_saveError = QStringLiteral("there is no documents folder");
        Console::print(QStringLiteral("Sync from preferences error: ") + m_saveError);
        return false;
    }
    m_saveError = FileWrite::save(settingsFilePath(), FileWrite::Target::Replace, settingsXML.toXml().toUtf8());
    if (m_saveError.isEmpty())
        return true;
    Console::print(QStringLiteral("Sync from preferences error: ") + m_saveError);
    return false;
}

QString Preferences::saveFailureMessage(const QString &what) const
{
    return UnwrittenFile{QStringLiteral("settings file"), settingsFilePath(), m_saveError}.notSavedMessage(what);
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
