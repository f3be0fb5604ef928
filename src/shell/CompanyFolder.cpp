#include "shell/CompanyFolder.h"

#include "platform/Clock.h"
#include "platform/Console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString companyExtension = QStringLiteral("dat");

} // namespace

std::vector<CompanyFileEntry> CompanyFolder::list(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        Console::print(QStringLiteral("The company folder \"%1\" cannot be listed: it does not exist.").arg(folder));
        return {};
    }
    // Folders are left out even when their name ends in ".dat": a folder is no
    // company file, and removing one would take everything inside with it.
    const QFileInfoList infos = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    std::vector<CompanyFileEntry> entries;
    for (const QFileInfo &info : infos) {
        if (info.suffix() == companyExtension && !info.completeBaseName().isEmpty())
            entries.push_back({info.completeBaseName(), std::nullopt});
    }
    for (CompanyFileEntry &entry : entries) {
        const QFileInfo info(filePath(folder, entry.name));
        if (!info.exists()) {
            Console::print(
                QStringLiteral("The attributes of \"%1\" cannot be read: the file is gone.").arg(info.filePath()));
            break;
        }
        const QDateTime born = info.birthTime();
        entry.created = born.isValid() ? born : Clock::now();
    }
    return entries;
}

FileOutcome CompanyFolder::remove(const QString &folder, const QString &name)
{
    const QString path = filePath(folder, name);
    if (!QFileInfo(path).isFile())
        return FileOutcome::failure(QStringLiteral("The company file %1 is no longer there.").arg(path));
    QFile file(path);
    if (!file.remove())
        return FileOutcome::failure(file.errorString());
    return FileOutcome::success();
}

QString CompanyFolder::filePath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + fileName(name);
}

QString CompanyFolder::fileName(const QString &name)
{
    return name + QLatin1Char('.') + companyExtension;
}
