#include "shell/CompanyRestore.h"

#include "shell/CompanyFileCheck.h"
#include "store/CompanyFileName.h"

#include <QFileInfo>

CompanyRestore::Check CompanyRestore::check(const QString &chosenPath, const QString &companyFolder)
{
    if (!chosenPath.endsWith(QLatin1String(".dat")))
        return Check::InvalidFile;
    if (!CompanyFileName::refusal(QFileInfo(chosenPath).fileName()).isEmpty())
        return Check::NameRefused;
    const QFileInfo target(targetPath(chosenPath, companyFolder));
    if (target.exists() || target.isSymLink())
        return Check::NameExists;
    if (!CompanyFileCheck::isCompanyDatabase(chosenPath))
        return Check::NotCompanyDatabase;
    return Check::Restorable;
}

QString CompanyRestore::targetPath(const QString &chosenPath, const QString &companyFolder)
{
    return companyFolder + QLatin1Char('/') + QFileInfo(chosenPath).fileName();
}
