// CompanyFileCopy: the back-up and duplicate copies of a company file.
#pragma once

#include "shell/FileOutcome.h"

#include <QDate>
#include <QString>

class CompanyFileCopy
{
public:
    // The proposed back-up name: the company file name without its last four
    // characters (its ".dat"), "BK" and the day as MM-dd-yyyy, e.g.
    // "CompanyBK12-20-2026" for "Company.dat".
    static QString backupName(const QString &companyFileName, const QDate &day);

    // Byte copy of source to target. Never replaces an existing file, and a
    // copy that fails halfway leaves no partial target behind.
    static FileOutcome copy(const QString &source, const QString &target);
};
