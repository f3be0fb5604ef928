// rptEmployeeWorkHours: the work-hours window: each employee's pay and hours of a period with the running total of hours.
#pragma once

#include "reports/EmployeeWorkHours.h"
#include "reports/windows/ReportWindow.h"

class rptEmployeeWorkHours : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployeeWorkHours(QWidget *parent = nullptr);

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployeeWorkHours ReportSumary; // the lines of the last build
};
