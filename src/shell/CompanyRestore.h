// CompanyRestore: what a restore of a back-up into the company folder must refuse.
#pragma once

#include <QString>

class CompanyRestore
{
public:
    enum class Check {
        Restorable,         // may be copied into the company folder
        InvalidFile,        // the path does not end in ".dat"
        NameRefused,        // the file's name is none a company may have (a control character, too long)
        NameExists,         // the company folder already holds something of that name
        NotCompanyDatabase, // the file is no company database
    };

    // In this order: the ".dat" ending (exact, lower case), the name itself
    // (CompanyFileName), a clash of names in the company folder, then whether
    // the file is a company database.
    static Check check(const QString &chosenPath, const QString &companyFolder);

    // companyFolder + "/" + the chosen file's name.
    static QString targetPath(const QString &chosenPath, const QString &companyFolder);
};
