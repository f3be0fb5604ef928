// rptEmployeeYearly: the employee yearly window: one employee's totals of a year by pay kind, deduction and tax.
#pragma once

#include "reports/EmployeeTotals.h"
#include "reports/windows/ReportWindow.h"

#include <vector>

class rptEmployeeYearly : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployeeYearly(QWidget *parent = nullptr);

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployeeList employees;      // cboEmployee and the SSN of each item
    EmployeeTotals ReportSumary; // the year's totals of the last build
};
