// rptEmployerYearly: the employer yearly window: the company's wage and tax totals of a year.
#pragma once

#include "reports/EmployerTotals.h"
#include "reports/windows/ReportWindow.h"

class rptEmployerYearly : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployerYearly(QWidget *parent = nullptr);

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployerTotals ReportSumary; // the year's totals of the last build
};
