#include "reports/ReportScenes.h"

#include "platform/Storyboard.h"
#include "reports/rptEmployeeDetail.h"
#include "reports/rptEmployeeSummary.h"
#include "reports/rptEmployeeWorkHours.h"
#include "reports/rptExport.h"

namespace {

template <typename Window>
void registerWindow(const char *identifier)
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
}
