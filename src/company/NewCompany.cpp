#include "company/NewCompany.h"

#include "company/DateBasis.h"
#include "company/SetupFile.h"
#include "store/CompanyConnections.h"
#include "store/Helpers.h"
#include "store/Preferences.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The rows of the new file: the company, and the four lines its checks print.
void writeCompanyRows(const SQLiteDatabase &db, const NewCompany::Entries &entries)
{
    // Rates and the limit left empty are none.
    TaxDetails tax = entries.tax;
    for (QString *number : {&tax.sutaRate, &tax.sutaWageLimit, &tax.futaRate})
        *number = zeroIfEmpty(*number);
    const CompanyDetails &company = entries.company;

    CompanyInformation::save(db, company);
    DateBasis::save(db, entries.dateBasis);
    TaxSettings::save(db, tax);
    SetupFile::updateRow(db, QStringLiteral("UPDATE T100 SET Company1 = ?, Company2 = ?, Company3 = ?, Company4 = ?"),
                         {removeQuotes(company.companyName), removeQuotes(company.address1),
                          removeQuotes(company.city) + QStringLiteral(", ") + company.stateCode + QLatin1Char(' ')
                              + removeQuotes(company.zipCode),
                          removeQuotes(company.telephone)},
                         QStringLiteral("check setup row"));
}

} // namespace

std::optional<SetupProblem> NewCompany::firstPageProblem(const CompanyDetails &company)
{
    const QString warning = QStringLiteral("Warning");
    if (company.companyName.isEmpty() || company.address1.isEmpty() || company.city.isEmpty()
        || company.zipCode.isEmpty())
        return SetupProblem{warning, QStringLiteral("Company Name, Address 1, City or Zip Code can't be empty."), {}};
    if (company.stateCode.isEmpty())
        return SetupProblem{warning, QStringLiteral("Please choose the company's state."), QStringLiteral("cboState")};
    return std::nullopt;
}

std::optional<SetupProblem> NewCompany::secondPageProblem(const TaxDetails &tax)
{
    return TaxSettings::problem(tax, QStringLiteral("Warning"));
}

QString NewCompany::accountName(const QString &typedCompanyName)
{
    return typedCompanyName.trimmed();
}

QString NewCompany::fileName(const QString &typedCompanyName)
{
    return accountName(typedCompanyName) + QStringLiteral(".dat");
}

std::optional<SetupProblem> NewCompany::accountNameProblem(const QString &typedCompanyName, const QString &folder)
{
    const QString name = accountName(typedCompanyName);
    const QString outlet = QStringLiteral("txtCompany");
    if (removeSpecialCharacters(name).trimmed().isEmpty())
        return SetupProblem{QStringLiteral("Account name cannot be blank"),
                            QStringLiteral("Please add an account name"), outlet};
    if (removeSpecialCharacters(name) != name)
        return SetupProblem{QStringLiteral("No special characters allowed in account name"),
                            QStringLiteral("Please use only letters and numbers in your account name"), outlet};
    if (QFileInfo::exists(folder + QLatin1Char('/') + fileName(typedCompanyName)))
        return SetupProblem{QStringLiteral("Account already exists"),
                            QStringLiteral("Please name your account something else. An account by this name already "
                                           "exists. If you want to open this account, click \"Select Company\" under "
                                           "the menu bar option \"Company\""),
                            outlet};
    return std::nullopt;
}

CompanyFileResult NewCompany::create(Preferences &prefs, const Entries &entries)
{
    const QString folder = CompanyConnections::folder();
    const QString name = fileName(entries.company.companyName);
    const CompanyFileResult created
        = createCompanyDatabase(folder, name, [&entries](const SQLiteDatabase &db) { writeCompanyRows(db, entries); });
    if (!created.ok)
        return created;

    if (const QString problem = prefs.setDefaultDatabase(name); !problem.isEmpty()) {
        QFile::remove(folder + QLatin1Char('/') + name);
        return CompanyFileResult::failure(problem);
    }
    CompanyConnections::select({folder, name});
    return CompanyFileResult::success();
}
