/*
 * Ties each company page and window class to the storyboard and scene name it is opened by, so an
 * opener needs those two strings and not the constructor.
 */
#include "company/windows/CompanyScenes.h"

#include "company/windows/AddCompany.h"
#include "company/windows/CheckReportDateViewController.h"
#include "company/windows/CompanySetupViewController.h"
#include "company/windows/DeductionDetail.h"
#include "company/windows/DeductionSetup.h"
#include "company/windows/PreparerSetup.h"
#include "company/windows/TaxSetupViewController.h"
#include "company/windows/WageDescription.h"
#include "company/windows/WageSetup.h"
#include "platform/Storyboard.h"

void registerCompanyScenes()
{
    const QString views = QStringLiteral("Views");
    Storyboard::registerScene<CompanySetupViewController>(views, QStringLiteral("CompanySetup"));
    Storyboard::registerScene<TaxSetupViewController>(views, QStringLiteral("Id_View_Taxsetup"));
    Storyboard::registerScene<DeductionSetup>(views, QStringLiteral("Id_View_Deduction"));
    Storyboard::registerScene<WageSetup>(views, QStringLiteral("Id_View_WageSetup"));

    Storyboard::registerScene<AddCompany>(QStringLiteral("Wizard"), QStringLiteral("Id_Windows_AddCompany"));

    // An opener must use the same pair of strings: DeductionSetup::change_Clicked asks for "Main"
    // and "Id_Windows_DeductionDetail". They are plain text, so the compiler does not notice when
    // one side is renamed; change the registration and its openers together.
    const QString main = QStringLiteral("Main");
    Storyboard::registerScene<CheckReportDateViewController>(main, QStringLiteral("Id_Windows_ReportDate"));
    Storyboard::registerScene<PreparerSetup>(main, QStringLiteral("Id_Windows_Preparer"));
    Storyboard::registerScene<DeductionDetail>(main, QStringLiteral("Id_Windows_DeductionDetail"));
    Storyboard::registerScene<WageDescription>(main, QStringLiteral("Id_Windows_WageDescription"));
}
