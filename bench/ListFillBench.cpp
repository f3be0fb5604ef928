// list_fill_bench: the time to show each long list against the bare SQL of its reads.
//
// For each size (1,000, 10,000 and 100,000 rows unless sizes are given on the
// command line) and each list (the paycheck list, the written-check list, the
// employee list, and the program's start up to its paycheck list; words of
// their names on the command line choose among them), a company file is filled by SQL copies of one row the
// program saved: the list's rows, and as many older paychecks and written
// checks that its date leaves out. The list's page is made and shown, and the
// time runs until the list holds every row and has been drawn. The statements
// the page ran meanwhile are then run bare (prepared once, every cell read as
// text; median of five runs). Then the same for a reload of the shown page by
// its notification, and for the page's list alone (ListTable, its rows and its
// reader; no preview, no other control). Each line gives both times and their
// ratio.

#include "BenchSql.h"
#include "CompanyFile.h"

#include "checks/CheckListRows.h"
#include "checks/Functions.h"
#include "checks/PaycheckList.h"
#include "checks/windows/CheckListViewController.h"
#include "checkwriter/WrittenChecks.h"
#include "checkwriter/windows/MiscCheckListViewController.h"
#include "employees/EmployeeDirectory.h"
#include "employees/EmployeeRows.h"
#include "employees/windows/EmployeeList.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"
#include "shell/ProgramScenes.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "support/RowCopies.h"
#include "widgets/ListTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int bareRuns = 5;

// The lists show from the day a month before this.
const QDateTime benchNow(QDate(2024, 1, 1), QTime(10, 0));

// Inserts `count` copies of the row, and deletes that row.
void copyRow(const SQLiteDatabase &db, const QString &table, const QString &key, qint64 sourceKey, int count,
             const std::map<QString, QString> &expressions)
{
    RowCopies::copy(db, table, key, sourceKey, count, expressions);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key), {sourceKey});
}

// Copies 0 to n - 1 are older than the list's month; copies n to 2n - 1 lie in it.
QString olderOrShown(int shown, const QString &older, const QString &inMonth)
{
    return QStringLiteral("CASE WHEN i < %1 THEN %2 ELSE %3 END").arg(shown).arg(older, inMonth);
}

// A moment of that month that no other copy has (each was entered at its own second).
QString momentOf(const char *month)
{
    return QStringLiteral("printf('%1-%02d %02d:%02d:%02d', 1 + (i / 36000) % 28, 8 + (i / 3600) % 10, "
                          "(i / 60) % 60, i % 60)")
        .arg(QLatin1String(month));
}

// One paycheck the program worked out, copied into n paychecks of the list's
// month for 1,000 employees, and n of the year before.
void fillPaychecks(const CompanyFile &company, int shown)
{
    const QDateTime paid(QDate(2023, 12, 1), QTime(12, 0));
    const QString ssn = company.addEmployee(QStringLiteral("900-000000"));
    company.savePaycheck(company.calculate(
        company.workingRow(ssn, CompanyFile::periodOf(paid, QStringLiteral("Weekly"), {{PaycheckRow::S100, 40}})),
        paid));
    const QString date = olderOrShown(shown, momentOf("2022-11"), momentOf("2023-12"));
    copyRow(company.db(), QStringLiteral("T105"), QStringLiteral("Id"), 1, 2 * shown,
            {{QStringLiteral("CheckNo"), QStringLiteral("1001 + i")},
             {QStringLiteral("DateSubmitted"), date},
             {QStringLiteral("DateEndPeriod"), date},
             {QStringLiteral("DateStartPeriod"), date},
             {QStringLiteral("LName"), QStringLiteral("'Baker' || (i % 1000)")},
             {QStringLiteral("SSN"), QStringLiteral("printf('900-%06d', i % 1000)")}});
}

// One written check copied into n checks of the list's month and n of the year before.
void fillWrittenChecks(const CompanyFile &company, int shown)
{
    Check check;
    check.checkNumber = 5001;
    check.payee = QStringLiteral("Harbor Rentals");
    check.amount = 125.40;
    check.memo = QStringLiteral("Rent");
    check.date = QDateTime(QDate(2023, 12, 1), QTime(12, 0));
    check.payeeName = check.payee;
    check.address1 = QStringLiteral("1 Pier Road");
    const qint64 id = WrittenChecks::insertNew(company.db(), check);
    copyRow(company.db(), QStringLiteral("T104"), QStringLiteral("CheckID"), id, 2 * shown,
            {{QStringLiteral("CheckNo"), QStringLiteral("5001 + i")},
             {QStringLiteral("Payee"), QStringLiteral("'Payee ' || (i % 500)")},
             {QStringLiteral("Amount"), QStringLiteral("10 + i % 1000")},
             {QStringLiteral("CheckDate"),
              olderOrShown(shown, QStringLiteral("printf('202211%02d', 1 + i % 28)"),
                           QStringLiteral("printf('202312%02d', 1 + i % 28)"))},
             {QStringLiteral("AddDate"), momentOf("2023-12")}});
}

// n employees, their last names in no order.
void fillEmployees(const CompanyFile &company, int shown)
{
    company.addEmployee(QStringLiteral("100000000"));
    copyRow(company.db(), QStringLiteral("T103"), QStringLiteral("EID"), 1, shown,
            {{QStringLiteral("SSN"), QStringLiteral("printf('%09d', 100000000 + i)")},
             {QStringLiteral("FName"), QStringLiteral("'Ann' || i")},
             {QStringLiteral("LName"),
              QStringLiteral("printf('Baker%06d', (i * 7919) % ") + QString::number(shown) + QLatin1Char(')')}});
}

// The settings name the current company, and the main window's menus have their delegate.
struct MainWindowStart {
    MainWindowStart()
    {
        Preferences().setValues({{0, QStringLiteral("DatabaseDir"), CompanyConnections::folder()},
                                 {1, QStringLiteral("DefaultDatabase"), CompanyConnections::fileName()}});
    }
    AppDelegate delegate;
};

// The program's main window on the current company.
class BenchMainWindow : private MainWindowStart, public MainWindow
{
public:
    BenchMainWindow()
        : MainWindow(delegate)
    { }
};

// A page's list by itself: its rows in the page's order, read by the page's reader.
struct ListAlone {
    std::function<std::shared_ptr<ListRows>()> rows;
    ListModel::Ticks ticks;
    std::function<std::unique_ptr<SQLiteReader>(std::shared_ptr<const SQLiteDatabase>)> reader;
    int orderColumn = -1; // the rows' column the page orders by, descending; -1 for reading order
};

struct BenchList {
    const char *name;
    const char *view;         // the page's list: its object name, after the page's in the main window
    const char *notification; // the one that reloads the page
    std::function<void(const CompanyFile &, int)> fill;
    std::function<std::unique_ptr<QWidget>()> page;
    std::optional<ListAlone> alone;
};

QDate listedFrom()
{
    return Clock::today().addMonths(-1);
}

const std::vector<BenchList> &benchLists()
{
    static const std::vector<BenchList> lists{
        {"paycheck list", "checkListView", Notifications::updatePayCheckList, fillPaychecks,
         [] { return std::make_unique<CheckListViewController>(); },
         ListAlone{[] { return std::make_shared<CheckListRows>(&Functions::checkFromPaycheckRow); },
                   ListModel::Ticks::Shown,
                   [](std::shared_ptr<const SQLiteDatabase> db) { return PaycheckList::reader(db, listedFrom()); },
                   CheckListRows::serialNumberColumn}},
        {"written-check list", "checkListView", Notifications::updateMiscCheckTable, fillWrittenChecks,
         [] { return std::make_unique<MiscCheckListViewController>(); },
         ListAlone{
             [] { return std::make_shared<CheckListRows>(&Functions::checkFromCheckRow); }, ListModel::Ticks::Shown,
             [](std::shared_ptr<const SQLiteDatabase> db) { return WrittenChecks::checksSince(db, listedFrom()); },
             CheckListRows::serialNumberColumn}},
        {"employee list", "employeeListView", Notifications::employeeListRefresh, fillEmployees,
         [] { return std::make_unique<EmployeeList>(); },
         ListAlone{[] { return std::make_shared<EmployeeRows>(); }, ListModel::Ticks::None,
                   &EmployeeDirectory::allEmployees}},
        // The program's start on a company of that many recent paychecks, up
        // to its first page, the paycheck list, drawn.
        {"main window", "Id_View_CheckLists/checkListView", Notifications::updatePayCheckList, fillPaychecks,
         [] { return std::make_unique<BenchMainWindow>(); }, std::nullopt},
    };
    return lists;
}

// The list at the path of object names (parted by "/") below the page; the page itself without a path.
const QAbstractItemView *listOf(const QWidget &page, const char *path)
{
    if (!*path)
        return qobject_cast<const QAbstractItemView *>(&page);
    const QObject *parent = &page;
    const QStringList names = QString::fromLatin1(path).split(QLatin1Char('/'));
    for (const QString &name : names.mid(0, names.size() - 1)) {
        parent = parent ? parent->findChild<QObject *>(name) : nullptr;
    }
    return parent ? parent->findChild<QAbstractItemView *>(names.last()) : nullptr;
}

// A list that fills while the event loop turns says so in its property "filling".
bool isFilled(const QAbstractItemView &list, int rows)
{
    return list.model()->rowCount() >= rows && !list.property("filling").toBool();
}

struct Timing {
    double milliseconds = 0;
    double bareMilliseconds = 0;
    std::size_t statements = 0;
};

// Does the work, which gives the page, then waits until the page's list holds
// `rows` rows and is drawn; then runs the statements of all that bare.
Timing timeUntilDrawn(const char *view, int rows, const std::function<QWidget &()> &work)
{
    std::vector<CapturedStatement> statements;
    Timing timing;
    {
        const StatementCapture capture;
        QElapsedTimer timer;
        timer.start();
        QWidget &page = work();
        const QAbstractItemView *list = listOf(page, view);
        while (list && !isFilled(*list, rows))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        page.repaint();
        timing.milliseconds = double(timer.nsecsElapsed()) / 1e6;
        statements = capture.statements();
    }
    const PreparedStatements prepared(statements);
    timing.bareMilliseconds = medianMicroseconds(bareRuns, [&] { prepared.runAll(); }) / 1000.0;
    timing.statements = prepared.size();
    return timing;
}

void printTiming(const char *list, const char *what, int rows, const Timing &timing)
{
    std::printf("%-20s %-8s %7d rows: %9.1f ms, bare SQL %8.1f ms (%zu statements), ratio %6.2f\n", list, what, rows,
                timing.milliseconds, timing.bareMilliseconds, timing.statements,
                timing.bareMilliseconds > 0 ? timing.milliseconds / timing.bareMilliseconds : 0.0);
    std::fflush(stdout);
}

// The page shown for the first time, then reloaded as its notification does.
void benchOne(const BenchList &list, int rows)
{
    const CompanyFile company;
    if (!company.isReady()) {
        std::fprintf(stderr, "The company file could not be made from the template\n");
        std::exit(1);
    }
    list.fill(company, rows);
    CompanyConnections::reset();
    {
        std::unique_ptr<QWidget> page;
        printTiming(list.name, "shown", rows, timeUntilDrawn(list.view, rows, [&]() -> QWidget & {
                        page = list.page();
                        page->resize(1200, 720);
                        page->show();
                        return *page;
                    }));
        printTiming(list.name, "reloaded", rows, timeUntilDrawn(list.view, rows, [&]() -> QWidget & {
                        NotificationCenter::defaultCenter().post(QLatin1String(list.notification));
                        return *page;
                    }));
    }
    if (list.alone) {
        std::unique_ptr<ListTable> table;
        printTiming(list.name, "alone", rows, timeUntilDrawn("", rows, [&]() -> QWidget & {
                        table = std::make_unique<ListTable>(list.alone->rows(), list.alone->ticks);
                        if (list.alone->orderColumn >= 0)
                            table->setOrder(list.alone->orderColumn, false);
                        table->resize(1200, 480);
                        table->show();
                        table->fill(list.alone->reader(CompanyConnections::current()));
                        return *table;
                    }));
    }
    CompanyConnections::reset();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The written-check list reads the settings: they are made in a home of the bench's own.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    Bundle::setResourcesDir(QStringLiteral(BRINDLEWAY_RESOURCES_DIR));
    traceEveryConnection();
    registerProgramScenes();
    Clock::set(benchNow);

    std::vector<int> sizes;
    std::vector<const char *> only; // words of the lists' names
    for (int i = 1; i < argc; ++i) {
        if (const int size = std::atoi(argv[i]); size > 0)
            sizes.push_back(size);
        else
            only.push_back(argv[i]);
    }
    if (sizes.empty())
        sizes = {1000, 10000, 100000};
    for (const int rows : sizes) {
        for (const BenchList &list : benchLists()) {
            if (only.empty() || std::any_of(only.begin(), only.end(), [&list](const char *word) {
                    return std::strstr(list.name, word);
                }))
                benchOne(list, rows);
        }
    }
    return 0;
}
