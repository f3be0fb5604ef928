// CompanyFolder: the company database files (".dat") of the company folder.
#pragma once

#include "shell/FileOutcome.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct CompanyFileEntry {
    QString name;                     // file name without its ".dat"
    std::optional<QDateTime> created; // absent when the file's attributes could not be read
};

class CompanyFolder
{
public:
    // The regular files of the folder whose extension is exactly "dat" (lower
    // case), hidden ones included, in the order the file system lists them,
    // with their creation dates (now when the file system keeps none). A folder
    // that cannot be listed gives no entry and a console line; a file whose
    // attributes cannot be read gives a console line and ends the collecting of
    // dates, the names are still listed.
    static std::vector<CompanyFileEntry> list(const QString &folder);

    // Removes the one company file `name` + ".dat" of the folder.
    static FileOutcome remove(const QString &folder, const QString &name);

    // folder + "/" + name + ".dat"
    static QString filePath(const QString &folder, const QString &name);
    static QString fileName(const QString &name);
};
