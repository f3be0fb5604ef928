// rptEmployeeDetail: the employee detail window: one or all employees' pay, deductions and taxes of a period, and its paychecks.
#pragma once

#include "reports/EmployeeDetail.h"
#include "reports/windows/ReportWindow.h"

#include <vector>

class rptEmployeeDetail : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployeeDetail(QWidget *parent = nullptr);

    QComboBox *cboCheck = nullptr; // part of the layout; the report neither fills nor reads it

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployeeList employees;      // cboEmployee and the SSN of each item after "All"
    EmployeeDetail ReportSumary; // the figures of the last build
};
