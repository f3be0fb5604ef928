#include "reports/windows/rptDeferredSSTax.h"

#include "reports/DeferredSocialSecurityPage.h"

rptDeferredSSTax::rptDeferredSSTax(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_DeferedSS"), QStringLiteral("Deferred Social Security Tax"),
                   {false, false, false, true}, parent)
{
    start();
}

void rptDeferredSSTax::readReport(const SQLiteDatabase &db)
{
    ReportSumary = DeferredSocialSecurity::read(db);
}

std::vector<PageScene> rptDeferredSSTax::layoutReport(const SheetLayout &layout) const
{
    return deferredSocialSecurityPage(ReportSumary, layout).takeSheets();
}
