// rptMISC: the payments report window: the written checks of a period with their grand total.
#pragma once

#include "checkwriter/PaymentsReport.h"
#include "widgets/ReportWindowFrame.h"

class rptMISC : public ReportWindowFrame
{
    Q_OBJECT

public:
    explicit rptMISC(QWidget *parent = nullptr);

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    PaymentsReport selectedChecks; // the checks of the last build
};
