// NewCompany: what the new-company wizard checks and does: the account name, the
// company file made from the template with the company rows, and the settings naming it.
#pragma once

#include "company/CompanyInformation.h"
#include "company/SetupProblem.h"
#include "company/TaxSettings.h"
#include "store/CompanyDatabase.h"

#include <QString>

#include <optional>

class Preferences;

class NewCompany
{
public:
    struct Entries {
        CompanyDetails company;
        QString dateBasis; // DateBasis::payPeriodEnd() or DateBasis::payDate()
        TaxDetails tax;
    };

    // Why the wizard cannot leave its first page: the name, address 1, city or
    // ZIP code is empty (as typed), or no state is chosen.
    static std::optional<SetupProblem> firstPageProblem(const CompanyDetails &company);

    // Why it cannot leave its second page: an empty EIN, or a rate or limit
    // that is no finite number of 0 or more.
    static std::optional<SetupProblem> secondPageProblem(const TaxDetails &tax);

    // The account name: the typed company name without leading and trailing blanks.
    static QString accountName(const QString &typedCompanyName);

    // The company file of the account: its name and ".dat".
    static QString fileName(const QString &typedCompanyName);

    // Why no company file can be made for the typed name in `folder`: a blank
    // name, a character other than a letter, a digit or a blank, or a company
    // of that name already there.
    static std::optional<SetupProblem> accountNameProblem(const QString &typedCompanyName, const QString &folder);

    // Makes the company file in the current company's folder from the
    // template, with its company row and the company lines of its checks
    // written before the file takes its name (so it is there whole or not at
    // all), then names it in the settings (DefaultDatabase, saved at once) and
    // makes it the current company. On any failure the new file is removed, the settings
    // stay as they were and the result says why. Posts nothing.
    static CompanyFileResult create(Preferences &prefs, const Entries &entries);
};
