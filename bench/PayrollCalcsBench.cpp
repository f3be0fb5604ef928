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
#include "PaycheckRefreshBench.h"

#include "platform/Bundle.h"

#include <sqlite3.h>

#include <QApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int employeeCount = 1000;
constexpr int paychecksPerEmployee = 52;
constexpr int runs = 101;

const QDateTime newCheck(QDate(2023, 12, 31), QTime(12, 0));

// --- Capturing the statements of one calculation ---

struct CapturedStatement {
    std::string file; // the database the statement ran on
    std::string sql;  // with its bound values written in
};

bool capturing = false;
std::vector<CapturedStatement> captured;

int traceStatement(unsigned, void *, void *statement, void *)
{
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    char *sql = sqlite3_expanded_sql(stmt);
    if (capturing && sql)
        captured.push_back({sqlite3_db_filename(sqlite3_db_handle(stmt), "main"), sql});
    sqlite3_free(sql);
    return 0;
}

// Runs for every connection opened after it is registered.
int traceEveryConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    return SQLITE_OK;
}

// --- The direct run: statements prepared once ---

class PreparedStatements
{
public:
    explicit PreparedStatements(const std::vector<CapturedStatement> &statements)
    {
        for (const CapturedStatement &s : statements) {
            sqlite3 *&db = m_connections[s.file];
            if (!db)
                sqlite3_open_v2(s.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(db, s.sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && statement)
                m_statements.push_back(statement);
        }
    }
    ~PreparedStatements()
    {
        for (sqlite3_stmt *statement : m_statements)
            sqlite3_finalize(statement);
        for (auto &[file, db] : m_connections)
            sqlite3_close(db);
    }
    PreparedStatements(const PreparedStatements &) = delete;
    PreparedStatements &operator=(const PreparedStatements &) = delete;

    std::size_t size() const { return m_statements.size(); }

    // Steps every statement through all its rows, reading every cell as text
    // as the data store does.
    std::size_t runAll() const
    {
        std::size_t bytes = 0;
        for (sqlite3_stmt *statement : m_statements) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    sqlite3_column_text(statement, c);
                    bytes += std::size_t(sqlite3_column_bytes(statement, c));
                }
            }
            sqlite3_reset(statement);
        }
        return bytes;
    }

private:
    std::map<std::string, sqlite3 *> m_connections;
    std::vector<sqlite3_stmt *> m_statements;
};

// --- Timing ---

double medianMicroseconds(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // The paycheck window is opened headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bundle::setResourcesDir(QStringLiteral(BRINDLEWAY_RESOURCES_DIR));
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceEveryConnection));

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
    capturing = true;
    const DataTable::Row calculated = calculate();
    capturing = false;
    const auto shown = [&](PaycheckRow::Column column) { return CompanyFile::figure(calculated, column); };
    std::printf("new paycheck: gross %.2f, federal %.2f, social security %.2f, state %.2f, net %.2f\n",
                shown(PaycheckRow::GrossPay), shown(PaycheckRow::FederalIncomeTax),
                shown(PaycheckRow::SocialSecurityTax), shown(PaycheckRow::StateIncomeTax), shown(PaycheckRow::NetPay));

    const double full = medianMicroseconds([&] { calculate(); });
    const PreparedStatements prepared(captured);
    const double direct = medianMicroseconds([&] { prepared.runAll(); });

    std::printf("statements per calculation: %zu (prepared %zu)\n", captured.size(), prepared.size());
    std::printf("full calculation, median of %d: %.1f us\n", runs, full);
    std::printf("statements prepared once, median of %d: %.1f us\n", runs, direct);
    const PaycheckRefreshTiming window = timePaycheckRefresh(newCheck, medianMicroseconds);
    std::printf("paycheck window refresh for one edit, median of %d: %.1f us\n", runs, window.refresh);
    std::printf("its calculation alone, median of %d: %.1f us\n", runs, window.calculation);
    std::printf("window refresh ratio %.2f\n", window.calculation > 0 ? window.refresh / window.calculation : 0.0);
    std::printf("ratio %.2f\n", direct > 0 ? full / direct : 0.0);
    return 0;
}
