#include "checks/CheckImageFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

CheckImageFiles::CheckImageFiles(QString companyFolder)
    : m_folder(std::move(companyFolder))
{ }

CheckImageFiles::~CheckImageFiles() = default;

QString CheckImageFiles::pathProblem(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("does not exist");
    if (!info.isFile())
        return QStringLiteral("is a folder, not an image file");
    return {};
}

QString CheckImageFiles::stage(const QString &name, const QString &source)
{
    const QString target = m_folder + QLatin1Char('/') + name;
    if (source.isEmpty()) {
        m_changes.push_back({target, nullptr});
        return {};
    }
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return {};
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 could not be read: %2").arg(source, input.errorString());
    auto copy = std::make_unique<QTemporaryFile>(target + QStringLiteral(".XXXXXX"));
    if (!copy->open())
        return QStringLiteral("%1 could not be written: %2").arg(copy->fileTemplate(), copy->errorString());
    const QByteArray bytes = input.readAll();
    if (copy->write(bytes) != bytes.size() || !copy->flush())
        return QStringLiteral("%1 could not be written: %2").arg(copy->fileName(), copy->errorString());
    copy->close();
    m_changes.push_back({target, std::move(copy)});
    return {};
}

QString CheckImageFiles::commit()
{
    for (Change &change : m_changes) {
        QFile existing(change.target);
        if (existing.exists() && !existing.remove())
            return QStringLiteral("%1 could not be replaced: %2").arg(change.target, existing.errorString());
        if (!change.copy)
            continue;
        if (!change.copy->rename(change.target))
            return QStringLiteral("%1 could not be written: %2").arg(change.target, change.copy->errorString());
        change.copy->setAutoRemove(false);
    }
    m_changes.clear();
    return {};
}
