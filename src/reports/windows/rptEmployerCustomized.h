// rptEmployerCustomized: the employer customized window: the employer's totals of a period, for all employees or one withholding state.
#pragma once

#include "reports/EmployerTotals.h"
#include "reports/ReportSetup.h"
#include "reports/windows/ReportWindow.h"

class rptEmployerCustomized : public ReportWindow
{
    Q_OBJECT

public:
    explicit rptEmployerCustomized(QWidget *parent = nullptr);

    QComboBox *cboState = nullptr; // "All", then the employees' withholding states

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;

private:
    EmployerTotals ReportSumary; // the totals of the last build
    ReportSetup dtDedu;          // the deductions' captions and switches
};
