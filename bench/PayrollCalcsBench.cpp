// payroll_calcs_bench: the cost of one paycheck calculation against the cost of its SQL alone.
//
// A company of 1,000 employees with 52 saved paychecks each. It times the
// program's full calculation of one new paycheck (PaycheckCalculation:
// loading, year-to-date sums, earnings, every tax and accrual, written into
// the working row) on the company's and the tax tables' kept connections, and
// then the very statements that calculation ran, captured from those
// connections, prepared once and run directly. The last line is "ratio R",
// the median of the first over the median of the second.

#include "BenchCompany.h"
#include "BenchSql.h"
#include "PaycheckRefreshBench.h"

#include "platform/Bundle.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int employeeCount = 1000;
constexpr int paychecksPerEmployee = 52;
constexpr int runs = 101;

const QDateTime newCheck(QDate(2023, 12, 31), QTime(12, 0));

} // namespace

int main(int argc, char **argv)
{
    // The paycheck window is opened headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bundle::setResourcesDir(QStringLiteral(BRINDLEWAY_RESOURCES_DIR));
    traceEveryConnection();

    const CompanyFile company;
    if (!company.isReady()) {
        std::fprintf(stderr, "The company file could not be made from the template\n");
        return 1;
    }
    std::printf("setting up %d employees with %d paychecks each...\n", employeeCount, paychecksPerEmployee);
    BenchCompany::fill(company, employeeCount, paychecksPerEmployee);

    const DataTable::Row row
        = company.workingRow(BenchCompany::ssnOf(employeeCount / 2),
                             CompanyFile::periodOf(newCheck, QStringLiteral("Weekly"), {{PaycheckRow::S100, 40}}));

    const PaycheckCalculationInputs inputs = company.inputsAt(newCheck);
    const auto calculate = [&] {
        DataTable::Row calculated = row;
        PaycheckCalculation::calculate(&company.db(), company.taxTables(), calculated, inputs);
        return calculated;
    };
    DataTable::Row calculated;
    std::vector<CapturedStatement> captured;
    {
        const StatementCapture capture;
        calculated = calculate();
        captured = capture.statements();
    }
    const auto shown = [&](PaycheckRow::Column column) { return CompanyFile::figure(calculated, column); };
    std::printf("new paycheck: gross %.2f, federal %.2f, social security %.2f, state %.2f, net %.2f\n",
                shown(PaycheckRow::GrossPay), shown(PaycheckRow::FederalIncomeTax),
                shown(PaycheckRow::SocialSecurityTax), shown(PaycheckRow::StateIncomeTax), shown(PaycheckRow::NetPay));

    const auto median = [](const std::function<void()> &work) { return medianMicroseconds(runs, work); };
    const double full = median([&] { calculate(); });
    const PreparedStatements prepared(captured);
    const double direct = median([&] { prepared.runAll(); });

    std::printf("statements per calculation: %zu (prepared %zu)\n", captured.size(), prepared.size());
    std::printf("full calculation, median of %d: %.1f us\n", runs, full);
    std::printf("statements prepared once, median of %d: %.1f us\n", runs, direct);
    const PaycheckRefreshTiming window = timePaycheckRefresh(newCheck, median);
    std::printf("paycheck window refresh for one edit, median of %d: %.1f us\n", runs, window.refresh);
    std::printf("its calculation alone, median of %d: %.1f us\n", runs, window.calculation);
    std::printf("window refresh ratio %.2f\n", window.calculation > 0 ? window.refresh / window.calculation : 0.0);
    std::printf("ratio %.2f\n", direct > 0 ? full / direct : 0.0);
    return 0;
}
