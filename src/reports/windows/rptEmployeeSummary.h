// rptEmployeeSummary: the employee summary window: each employee's gross pay, net pay, FUTA and SUTA of a period.
#pragma once

#include "reports/EmployeeSummary.h"
#include "reports/windows/ReportWindow.h"

class rptEmployeeSummary : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployeeSummary(QWidget *parent = nullptr);

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployeeSummary ReportSumary; // the sums of the last build
};
