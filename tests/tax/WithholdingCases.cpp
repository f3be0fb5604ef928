// withholding_cases: runs every case of a withholding cases file through the program's paycheck calculation.
//
// Usage: withholding_cases [cases.csv] [--part K/N]. Without a file the one
// named by BRINDLEWAY_CASES is read, else the 2023 cases kept with the tests.
// With --part only every N-th case from the K-th on is run, so that ctest can
// run the parts side by side. Each case is one paycheck of a new employee in
// an otherwise empty year: the employee's T103 row in a company file made from
// the template, the working row built from it as the paycheck window builds
// it, PaycheckCalculation::calculate on that row with the real tax-table
// database, and the withholding cells it writes read back. Every mismatch is
// printed; the last line counts the figures: "N passed, M failed, K skipped".
// The exit status is 1 when a checked figure differs.

#include "CompanyFile.h"

#include "platform/Bundle.h"
#include "platform/NumberText.h"
#include "store/Helpers.h"
#include "store/TaxTableColumns.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

const QDateTime checkDate(QDate(2023, 12, 15), QTime(12, 0));

void print(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
}

QString defaultCasesPath()
{
    const QByteArray named = qgetenv("BRINDLEWAY_CASES");
    if (!named.isEmpty())
        return QString::fromLocal8Bit(named);
    return QStringLiteral(BRINDLEWAY_SOURCE_DIR "/tests/tax/cases/cases.csv");
}

// One line of the cases file, read by the header's column names.
class CaseLine
{
public:
    CaseLine(const QHash<QString, int> &columns, QStringList fields)
        : m_columns(columns)
        , m_fields(std::move(fields))
    { }
    QString text(const char *name) const
    {
        const int at = m_columns.value(QLatin1String(name), -1);
        return at >= 0 && at < m_fields.size() ? m_fields[at].trimmed() : QString();
    }
    double number(const char *name) const { return text(name).toDouble(); }

private:
    const QHash<QString, int> &m_columns;
    QStringList m_fields;
};

CompanyFile::EmployeeValues employeeOf(const CaseLine &c)
{
    const bool before2020 = c.text("w4") == QLatin1String("2019");
    // The G-4 asks for personal allowances (the first count) and dependent
    // allowances (the second); the Georgia cases count dependents only.
    const bool georgia = c.text("state") == QLatin1String("GA");
    return {
        {T103::F106, c.text("federal_status")},
        {T103::F107, c.number("allowances")},
        {T103::pre2019w4, before2020 ? 1 : 0},
        {T103::Step2c, c.text("two_jobs") == QLatin1String("1") ? 1 : 0},
        {T103::Step3, c.number("dependents")},
        {T103::Step4a, c.number("other_income")},
        {T103::Step4b, c.number("deductions")},
        {T103::F121, c.number("extra")},
        {T103::F100, c.number("gross")},
        {T103::WHState, c.text("state")},
        {T103::State, c.text("state")},
        {T103::F110, c.text("state_status")},
        {T103::F112, georgia ? 0.0 : c.number("state_allowances")},
        {T103::F113, georgia ? c.number("state_allowances") : c.number("state_allowances2")},
        {T103::F109, c.text("county")},
    };
}

// False when the state offers filing statuses and this is not one of them:
// such a case cannot be entered. States that ask no status, and the
// lettered codes of CT and NJ, take any.
bool statusOffered(const SQLiteDatabase *tax, const QString &state, const QString &status)
{
    static const std::pair<St::Column, const char *> titles[] = {
        {St::ST106, "Single"},
        {St::ST107, "Married"},
        {St::ST108, "Married (Dual Incomes)"},
        {St::ST109, "Married (Filing Seperates)"},
        {St::ST110, "Married (Filing Joint)"},
        {St::ST111, "Head of Household"},
        {St::ST112, "Zero Exemptions"},
    };
    if (!tax)
        return true;
    const DataTable st = tax->query(QStringLiteral("SELECT * FROM St WHERE ST100 = ?"), {state});
    if (st.rowCount() == 0)
        return true;
    bool asksStatus = false;
    for (const auto &[flag, title] : titles) {
        if (!parseBool(st.cell(0, flag).text()))
            continue;
        asksStatus = true;
        if (status == QLatin1String(title))
            return true;
    }
    return !asksStatus;
}

// State figures a cent away from the case source, each checked by hand: the
// source is a cent above the publication's arithmetic (AL0056, and AL0316 of
// married filing separately with the same figures: 49,998 - 2,500 - 1,500 -
// 5 x 1,000 - 4,117.88 = 36,880.12, 110 + 5% x 33,880.12 = 1,804.006, / 26 =
// 69.3848; AL0199 the same way). They pass when one cent apart, and are printed.
bool knownCentApart(const CaseLine &c, const char *what, const QString &expected, const QString &got)
{
    if (QLatin1String(what) != QLatin1String("state"))
        return false;
    static const QStringList cases{QStringLiteral("AL0056"), QStringLiteral("AL0199"), QStringLiteral("AL0316")};
    return cases.contains(c.text("case")) && std::abs(got.toDouble() - expected.toDouble()) < 0.015;
}

struct Tally {
    int passed = 0;
    int failed = 0;
    int skipped = 0;

    void check(const CaseLine &c, const char *what, const QString &expected, const DataTable::Row &row,
               PaycheckRow::Column cell)
    {
        const QString got = NumberText::twoDecimals(CompanyFile::figure(row, cell));
        if (got == expected) {
            ++passed;
            return;
        }
        if (knownCentApart(c, what, expected, got)) {
            ++passed;
            print(QStringLiteral("%1 %2: expected %3, computed %4 (known, a cent apart)")
                      .arg(c.text("case"), QLatin1String(what), expected, got));
            return;
        }
        ++failed;
        print(
            QStringLiteral("%1 %2: expected %3, computed %4").arg(c.text("case"), QLatin1String(what), expected, got));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bundle::setResourcesDir(QStringLiteral(BRINDLEWAY_TEST_RESOURCES));
    QString path = defaultCasesPath();
    int part = 1;
    int parts = 1;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--part") && i + 1 < argc) {
            const QStringList fraction = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char('/'));
            part = fraction.value(0).toInt();
            parts = fraction.value(1).toInt();
        } else {
            path = argument;
        }
    }
    if (parts < 1 || part < 1 || part > parts) {
        print(QStringLiteral("--part takes K/N with 1 <= K <= N"));
        return 2;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Passing on nothing would hide that no case was checked.
        print(QStringLiteral("No cases file at %1").arg(path));
        return 1;
    }
    CompanyFile company;
    if (!company.isReady()) {
        print(QStringLiteral("The company file could not be made from the template"));
        return 1;
    }

    QTextStream in(&file);
    QHash<QString, int> columns;
    const QStringList header = in.readLine().split(QLatin1Char(','));
    for (int i = 0; i < header.size(); ++i)
        columns.insert(header[i].trimmed(), i);

    Tally tally;
    int casesRead = 0;
    for (int index = 0; !in.atEnd(); ++index) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || index % parts != part - 1)
            continue;
        ++casesRead;
        const CaseLine c(columns, line.split(QLatin1Char(',')));
        const QString ssn = company.addEmployee(c.text("case"), employeeOf(c));
        const DataTable::Row row = company.calculate(
            company.workingRow(ssn, CompanyFile::periodOf(checkDate, c.text("frequency"), {{PaycheckRow::S100, 1}})),
            checkDate);

        if (const QString expected = c.text("expected_federal"); !expected.isEmpty())
            tally.check(c, "federal", expected, row, PaycheckRow::FederalIncomeTax);
        if (const QString expected = c.text("expected_state"); !expected.isEmpty()) {
            if (statusOffered(company.taxTables(), c.text("state"), c.text("state_status")))
                tally.check(c, "state", expected, row, PaycheckRow::StateIncomeTax);
            else
                ++tally.skipped;
        }
    }
    print(QStringLiteral("%1 passed, %2 failed, %3 skipped").arg(tally.passed).arg(tally.failed).arg(tally.skipped));
    if (casesRead == 0) {
        print(QStringLiteral("No case in %1").arg(path));
        return 1;
    }
    return tally.failed == 0 ? 0 : 1;
}
