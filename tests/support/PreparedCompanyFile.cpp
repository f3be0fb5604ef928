#include "support/PreparedCompanyFile.h"

#include "store/CompanyDatabase.h"

#include <QFile>
#include <QTemporaryDir>

QString PreparedCompanyFile::path()
{
    static QTemporaryDir folder;
    static const QString prepared = [] {
        const QString name = QStringLiteral("Prepared.dat");
        const QString file = folder.path() + QLatin1Char('/') + name;
        if (!createCompanyDatabase(folder.path(), name).ok || !upgradeCompanyDatabase(file).ok)
            return QString();
        return file;
    }();
    return prepared;
}

bool PreparedCompanyFile::copyTo(const QString &target)
{
    if (!QFile::copy(path(), target))
        return false;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}
