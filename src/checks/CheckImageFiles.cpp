#include "checks/CheckImageFiles.h"

#include "store/FileWrite.h"

#include <QFile>
#include <QFileInfo>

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
    const FileWrite::Content image = FileWrite::read(source);
    if (!image.problem.isEmpty())
        return QStringLiteral("%1 could not be read: %2").arg(source, image.problem);
    auto copy = std::make_unique<FileWrite>(target, FileWrite::Target::Replace, image.bytes);
    if (!copy->problem().isEmpty())
        return QStringLiteral("%1 could not be written: %2").arg(target, copy->problem());
    m_changes.push_back({target, std::move(copy)});
    return {};
}

QString CheckImageFiles::commit()
{
    for (Change &change : m_changes) {
        if (change.copy) {
            if (const QString problem = change.copy->commit(); !problem.isEmpty())
                return QStringLiteral("%1 could not be written: %2").arg(change.target, problem);
            continue;
        }
        QFile existing(change.target);
        if (existing.exists() && !existing.remove())
            return QStringLiteral("%1 could not be replaced: %2").arg(change.target, existing.errorString());
    }
    m_changes.clear();
    return {};
}
