#include "checkwriter/windows/rptMISC.h"

#include "platform/Clock.h"
#include "reports/ReportPage.h"
#include "reports/ReportPeriod.h"

#include <QDateEdit>

rptMISC::rptMISC(QWidget *parent)
    : ReportWindowFrame(QStringLiteral("Id_Windows_MISC"), QStringLiteral("Misc. Check Payments"), {},
                        ReportFrame::pageSize, parent)
{
    const ReportPeriod opening = ReportPeriod::monthUpTo(Clock::today());
    datePickerFrom->setDate(opening.from);
    datePickerTo->setDate(opening.to);
    start();
}

void rptMISC::readReport(const SQLiteDatabase &db)
{
    selectedChecks = PaymentsReport::read(db, datePickerFrom->date(), datePickerTo->date());
}

std::vector<PageScene> rptMISC::layoutReport(const SheetLayout &layout) const
{
    return selectedChecks.page(layout).takeSheets();
}
