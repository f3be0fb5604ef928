#include "reports/windows/ReportScenes.h"

#include "platform/Storyboard.h"
#include "reports/windows/rptDeferredSSTax.h"
#include "reports/windows/rptEmployeeDetail.h"
#include "reports/windows/rptEmployeePaidOff.h"
#include "reports/windows/rptEmployeeSummary.h"
#include "reports/windows/rptEmployeeWorkHours.h"
#include "reports/windows/rptEmployeeYearly.h"
#include "reports/windows/rptEmployerCustomized.h"
#include "reports/windows/rptEmployerYearly.h"
#include "reports/windows/rptExport.h"
#include "reports/windows/rptGeneralTaxCal.h"

namespace {

template <typename Window> void registerWindow(const char *identifier)
{
    Storyboard::registerScene(QStringLiteral("Report"), QLatin1String(identifier),
                              [](QWidget *parent) { return new Window(parent); });
}

} // namespace

void registerReportScenes()
{
    registerWindow<rptEmployeeSummary>("Id_Windows_EmployeeSummary");
    registerWindow<rptEmployeeDetail>("Id_Windows_EmployeeDetail");
    registerWindow<rptEmployeeWorkHours>("Id_Windows_EmployeeWorkHours");
    registerWindow<rptExport>("Id_Windows_Export");
    registerWindow<rptEmployeeYearly>("Id_Windows_EmployeeYearlySummary");
    registerWindow<rptEmployerCustomized>("Id_Windows_EmployerCustomized");
    registerWindow<rptEmployerYearly>("Id_Windows_EmployerYearly");
    registerWindow<rptEmployeePaidOff>("Id_Windows_EmployeePaidOff");
    registerWindow<rptDeferredSSTax>("Id_Windows_DeferedSS");
    registerWindow<rptGeneralTaxCal>("Id_Windows_GT");
}
