/*
 * Times the paycheck window's refresh and then the calculation alone, using the row and pay date
 * taken from that window. The caller's median function decides how often each is run. The current
 * company must already hold an employee to select.
 */
#include "PaycheckRefreshBench.h"

#include "paycheck/LastPaycheckDates.h"
#include "paycheck/PaycheckCalculation.h"
#include "paycheck/windows/AddPayCheck.h"
#include "platform/Clock.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"

#include <QDateTimeEdit>
#include <QLineEdit>

PaycheckRefreshTiming timePaycheckRefresh(const QDateTime &checkDate,
                                          const std::function<double(const std::function<void()> &)> &median)
{
    // The date is set before the window is built, so that the window starts on it.
    Clock::set(checkDate);
    LastPaycheckDates::reset();

    AddPayCheck window;
    window.findChild<QLineEdit *>(QStringLiteral("txtHrsRegular"))->setText(QStringLiteral("40"));

    PaycheckRefreshTiming timing;
    timing.refresh = median([&] { window.Calc_Button(); });

    PaycheckCalculationInputs inputs;
    inputs.payrollDate = window.findChild<QDateTimeEdit *>(QStringLiteral("dtpPayrollDate"))->dateTime();
    inputs.futaRateText = QStringLiteral("0.6");
    const DataTable::Row row = *window.selectedRow();
    const auto company = CompanyConnections::current();
    const auto taxTables = CompanyConnections::taxTables();
    timing.calculation = median([&] {
        // Each run calculates on a fresh copy, so no run starts from another's results.
        DataTable::Row calculated = row;
        PaycheckCalculation::calculate(company.get(), taxTables.get(), calculated, inputs);
    });
    Clock::reset();
    return timing;
}
