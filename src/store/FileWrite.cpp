#include "store/FileWrite.h"

#include "platform/Console.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace {

// Short whatever the target's name, so that a file name as long as a folder can
// hold still gets a temporary file beside it.
const QString temporaryPrefix = QStringLiteral(".brindleway-write.");

// What a new file may do, as a plain copy would be made (not the private mode of a temporary file).
constexpr QFileDevice::Permissions newFilePermissions
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

QString writeToDisk(QTemporaryFile &file, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    if (!file.open() || !file.setPermissions(permissions))
        return file.errorString();
    // Buffered bytes meet a full disk only at the flush, and on some file systems only at the sync.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
    return {};
}

} // namespace

FileWrite::FileWrite(const QString &path, Target target, const QByteArray &bytes)
    : m_path(path)
    , m_target(target)
    , m_file(std::make_unique<QTemporaryFile>(
          QFileInfo(path).absoluteDir().filePath(temporaryPrefix + QStringLiteral("XXXXXX"))))
{
    const QFileInfo existing(path);
    const bool keepsPermissions = target == Target::Replace && existing.isFile();
    m_problem = writeToDisk(*m_file, bytes, keepsPermissions ? existing.permissions() : newFilePermissions);
}

FileWrite::~FileWrite() = default;

QString FileWrite::temporaryPath()
{
    return m_problem.isEmpty() ? m_file->fileName() : QString();
}

QString FileWrite::commit()
{
    if (!m_problem.isEmpty())
        return m_problem;
    if (m_target == Target::New) {
        // Renaming a temporary file never replaces a file that is there.
        if (!m_file->rename(m_path)) {
            const QFileInfo target(m_path);
            return target.exists() || target.isSymLink() ? QStringLiteral("a file of that name already exists")
                                                         : m_file->errorString();
        }
        m_file->setAutoRemove(false);
        return {};
    }
    const QString temporary = m_file->fileName();
    if (temporary.isEmpty())
        return QStringLiteral("no temporary file could be named beside it");
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        return m_file->errorString();
    // rename(2) replaces the target in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()) != 0)
        return qt_error_string(errno);
    m_file->setAutoRemove(false);
    return {};
}

QString FileWrite::save(const QString &path, Target target, const QByteArray &bytes)
{
    return FileWrite(path, target, bytes).commit();
}

QString FileWrite::copy(const QString &source, const QString &target)
{
    const Content content = read(source);
    if (!content.problem.isEmpty())
        return content.problem;
    return save(target, Target::New, content.bytes);
}

FileWrite::Content FileWrite::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() != file.size())
        return {{}, QStringLiteral("%1 could not be read whole").arg(path)};
    return {std::move(bytes), {}};
}

void FileWrite::removeLeftovers(const QString &folder)
{
    // Ours, and the name earlier versions gave a new company file while it was being made.
    static const QRegularExpression leftover(
        QStringLiteral("^\\.(brindleway-write|new-company)\\.[A-Za-z0-9]{6}(-journal)?$"));
    if (folder.isEmpty())
        return; // not the current folder
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        if (QFile::remove(path))
            Console::print(QStringLiteral("Removed a file an interrupted write left: ") + path);
    }
}
