#include "company/CompanyScenes.h"

#include "company/AddCompany.h"
#include "company/CheckReportDateViewController.h"
#include "company/CompanySetupViewController.h"
#include "company/DeductionDetail.h"
#include "company/DeductionSetup.h"
#include "company/PreparerSetup.h"
#include "company/TaxSetupViewController.h"
#include "company/WageDescription.h"
#include "company/WageSetup.h"
#include "platform/Storyboard.h"

namespace {

template <typename Scene>
void registerScene(const QString &storyboard, const char *identifier)
{
    Storyboard::registerScene(storyboard, QLatin1String(identifier),
                              [](QWidget *parent) -> QWidget * { return new Scene(parent); });
}

} // namespace

void registerCompanyScenes()
{
    const QString views = QStringLiteral("Views");
    registerScene<CompanySetupViewController>(views, "CompanySetup");
    registerScene<TaxSetupViewController>(views, "Id_View_Taxsetup");
    registerScene<DeductionSetup>(views, "Id_View_Deduction");
    registerScene<WageSetup>(views, "Id_View_WageSetup");

    registerScene<AddCompany>(QStringLiteral("Wizard"), "Id_Windows_AddCompany");

    const QString main = QStringLiteral("Main");
    registerScene<CheckReportDateViewController>(main, "Id_Windows_ReportDate");
    registerScene<PreparerSetup>(main, "Id_Windows_Preparer");
    registerScene<DeductionDetail>(main, "Id_Windows_DeductionDetail");
    registerScene<WageDescription>(main, "Id_Windows_WageDescription");
}
