#include "shell/CompanyFileCopy.h"

#include "store/FileWrite.h"

#include <QFileInfo>

namespace {

constexpr int extensionLength = 4; // ".dat"

} // namespace

QString CompanyFileCopy::backupName(const QString &companyFileName, const QDate &day)
{
    const QString account = companyFileName.size() > extensionLength
        ? companyFileName.left(companyFileName.size() - extensionLength)
        : QString();
    return account + QStringLiteral("BK") + day.toString(QStringLiteral("MM'-'dd'-'yyyy"));
}

FileOutcome CompanyFileCopy::copy(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        return FileOutcome::failure(QStringLiteral("The company file %1 was not found.").arg(source));
    // A dangling link counts as present too: the copy must not write through it.
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink())
        return FileOutcome::failure(
            QStringLiteral("A file named %1 already exists there; it was left untouched. Choose another name.")
                .arg(targetInfo.fileName()));
    if (const QString problem = FileWrite::copy(source, target); !problem.isEmpty())
        return FileOutcome::failure(QStringLiteral("The file could not be written to %1: %2.").arg(target, problem));
    return FileOutcome::success();
}
