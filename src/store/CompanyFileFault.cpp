#include "store/CompanyFileFault.h"

#include "store/SQLiteError.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace CompanyFileFault {

namespace {

bool folderIsWritable(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

} // namespace

Cause causeOf(const SQLiteError &error, const QString &path)
{
    const int code = error.code();
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Cause::Locked;
    case SQLITE_READONLY:
        // A read-only file system also shows as a read-only file: SQLite then opens the file for reading only.
        if (code == SQLITE_READONLY_DIRECTORY || !folderIsWritable(path))
            return Cause::ReadOnlyFolder;
        return Cause::ReadOnlyFile;
    case SQLITE_CANTOPEN:
        // The file is open already: what cannot be opened is the journal beside it.
        if (!folderIsWritable(path))
            return Cause::ReadOnlyFolder;
        if (QFileInfo(path).isFile() && !QFileInfo(path).isWritable())
            return Cause::ReadOnlyFile;
        return Cause::Other;
    case SQLITE_NOTADB:
        return Cause::NotCompanyFile;
    case SQLITE_ERROR:
        // An empty file, or an SQLite file of something else, opens as a database without our tables.
        return error.message().startsWith(QLatin1String("no such table")) ? Cause::NotCompanyFile : Cause::Other;
    default:
        return Cause::Other;
    }
}

QString advice(const SQLiteError &error, const QString &path)
{
    switch (causeOf(error, path)) {
    case Cause::Locked:
        return QStringLiteral("Another program is using the company file; close it and try again.");
    case Cause::ReadOnlyFile:
        return QStringLiteral("The company file %1 is read-only; allow changes to it and try again.").arg(path);
    case Cause::ReadOnlyFolder:
        return QStringLiteral("The company folder %1 is read-only, and changing a company file needs a folder that "
                              "can be written; allow changes to the folder and try again.")
            .arg(QFileInfo(path).absolutePath());
    case Cause::NotCompanyFile:
        return QStringLiteral("The file %1 is not a company file of this program.").arg(path);
    case Cause::Other:
        break;
    }
    return {};
}

} // namespace CompanyFileFault
