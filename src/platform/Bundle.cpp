/*
 * Supplies the program's identity and builds resource paths from an override folder if one is set,
 * otherwise from the executable's folder.
 */
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString &overrideDir()
{
    static QString dir;
    return dir;
}

} // namespace

QString Bundle::name()
{
    return QStringLiteral("Brindleway");
}

QString Bundle::version()
{
    return QStringLiteral(BRINDLEWAY_VERSION);
}

QString Bundle::resourcesDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    // applicationDirPath needs a living QCoreApplication, so the default folder can't be asked for
    // before that exists.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources"));
}

QString Bundle::resourcePath(const QString &fileName)
{
    return QDir(resourcesDir()).filePath(fileName);
}

void Bundle::setResourcesDir(const QString &path)
{
    overrideDir() = path;
}
