// rptEmployeePaidOff: the paid-time-off window: one employee's paid-time-off or vacation movements of a year.
#pragma once

#include "reports/PaidTimeOff.h"
#include "reports/windows/ReportWindow.h"

#include <vector>

class rptEmployeePaidOff : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployeePaidOff(QWidget *parent = nullptr);

    QComboBox *cboType = nullptr; // "Paid Time Off" or "Paid Vacation", read at the next build

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployeeList employees;   // cboEmployee and the SSN of each item
    PaidTimeOff ReportSumary; // the movements of the last build
};
