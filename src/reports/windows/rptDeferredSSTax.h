// rptDeferredSSTax: the deferred social security window: the tax deferred from September 2020 and paid back in 2021.
#pragma once

#include "reports/DeferredSocialSecurity.h"
#include "reports/windows/ReportWindow.h"

class rptDeferredSSTax : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptDeferredSSTax(QWidget *parent = nullptr);

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    DeferredSocialSecurity ReportSumary; // the deferrals of the last build
};
