#include "support/FaultFixtures.h"

#include "store/Preferences.h"
#include "store/SQLiteDatabase.h"
#include "support/CoreTestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds shortBusyTimeout{50};

// The calling thread's capabilities (one header, two data words).
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

bool readCapabilities(Capabilities &capabilities)
{
    return syscall(SYS_capget, &capabilities.header, capabilities.data) == 0;
}

bool writeCapabilities(Capabilities &capabilities)
{
    return syscall(SYS_capset, &capabilities.header, capabilities.data) == 0;
}

constexpr quint32 permissionOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// A file's content, or the mark of a folder.
QByteArray fingerprint(const QFileInfo &entry)
{
    if (entry.isSymLink())
        return "link to " + entry.symLinkTarget().toUtf8();
    if (entry.isDir())
        return "folder";
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

ShortBusyTimeout::ShortBusyTimeout()
    : m_previous(SQLiteDatabase::busyTimeout())
{
    SQLiteDatabase::setBusyTimeout(shortBusyTimeout);
}

ShortBusyTimeout::~ShortBusyTimeout()
{
    SQLiteDatabase::setBusyTimeout(m_previous);
}

FilePermissionsBind::FilePermissionsBind()
{
    Capabilities capabilities;
    if (!readCapabilities(capabilities) || (capabilities.data[0].effective & permissionOverrides) == 0)
        return;
    m_effective = capabilities.data[0].effective;
    capabilities.data[0].effective &= ~permissionOverrides;
    m_dropped = writeCapabilities(capabilities);
}

FilePermissionsBind::~FilePermissionsBind()
{
    Capabilities capabilities;
    if (!m_dropped || !readCapabilities(capabilities))
        return;
    capabilities.data[0].effective = m_effective;
    writeCapabilities(capabilities);
}

ReadOnlyPath::ReadOnlyPath(const QString &path)
    : m_path(path)
    , m_previous(QFile::permissions(path))
{
    QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (QFileInfo(path).isDir())
        readOnly |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(path, readOnly);
}

ReadOnlyPath::~ReadOnlyPath()
{
    QFile::setPermissions(m_path, m_previous);
}

OutsideWrites::OutsideWrites()
    : m_before(snapshot())
{ }

QStringList OutsideWrites::changes() const
{
    const std::map<QString, QByteArray> after = snapshot();
    QStringList changed;
    for (const auto &[path, print] : m_before) {
        const auto found = after.find(path);
        if (found == after.end() || found->second != print)
            changed.append(path);
    }
    for (const auto &[path, print] : after) {
        if (!m_before.count(path))
            changed.append(path);
    }
    return changed;
}

std::map<QString, QByteArray> OutsideWrites::snapshot()
{
    std::map<QString, QByteArray> prints;
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : QDir(QStringLiteral("/")).entryInfoList(everything))
        prints[entry.absoluteFilePath()] = entry.isDir() ? QByteArray("folder") : QByteArray("file");

    const QString home = QDir::cleanPath(QString::fromLocal8Bit(qgetenv("HOME")));
    const QString program = QDir::cleanPath(Preferences::settingsFolder());
    QDirIterator walk(home, everything, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        // The program's folder and the folders that lead to it are its own.
        if (path == program || path.startsWith(program + QLatin1Char('/'))
            || program.startsWith(path + QLatin1Char('/')))
            continue;
        prints[path] = fingerprint(entry);
    }
    return prints;
}

std::map<QString, QByteArray> companyFileBytes(const QString &folder)
{
    std::map<QString, QByteArray> bytes;
    for (const QFileInfo &entry : QDir(folder).entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden)) {
        QFile file(entry.filePath());
        bytes[entry.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return bytes;
}

SmallDisk::SmallDisk(const QString &folder)
    : m_folder(folder)
{
    if (!QDir().mkpath(folder)) {
        m_skipReason = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return;
    }
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        m_skipReason = QStringLiteral("a tmpfs cannot be mounted on %1 (%2); the test needs the right to mount")
                           .arg(folder, qt_error_string(errno));
}

SmallDisk::~SmallDisk()
{
    if (m_skipReason.isEmpty())
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    QFile filler(m_folder + QStringLiteral("/.filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) { }
}

KilledSave saveKilledAt(long writePoint, const QStringList &save)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(BRINDLEWAY_KILL_AT_WRITE),
                  QStringList{QString::number(writePoint), testResourcesDir()} + save);
    // The limit only keeps a broken program from holding the test.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    KilledSave result;
    result.output = program.readAll();
    result.killed = program.exitStatus() == QProcess::CrashExit;
    const qsizetype mark = result.output.lastIndexOf("write points: ");
    if (mark >= 0)
        result.writePoints = result.output.mid(mark + 14).trimmed().toLong();
    return result;
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
