#include "employees/windows/EmployeeList.h"

#include "employees/windows/AddEmployee.h"
#include "employees/windows/EmployeeScenes.h"
#include "paycheck/windows/ManualInput.h"
#include "paycheck/windows/PaycheckScenes.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "store/CompanyDatabase.h"
#include "support/CompanyFixture.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/RecordedPages.h"
#include "support/TestEnvironment.h"
#include "widgets/LinkLabel.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class EmployeeListTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        registerEmployeeScenes();
    }

    std::unique_ptr<EmployeeList> open()
    {
        auto page = std::make_unique<EmployeeList>();
        page->show();
        return page;
    }

    static QAbstractItemView *table(const EmployeeList &page)
    {
        return page.findChild<QAbstractItemView *>("employeeListView");
    }

    static void clickLink(const EmployeeList &page, const char *name)
    {
        clickOutlet<LinkLabel>(page, QLatin1String(name));
    }

    static void selectRow(const EmployeeList &page, int row) { ListClicks::click(*table(page), row, 0); }

    QString count(const char *table) const
    {
        return query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).cell(0, 0).text();
    }

    DrivenWindows runs;
};

TEST_F(EmployeeListTest, EveryEmployeeIsListedByLastNameWithItsStatus)
{
    EmployeeRecord zed;
    zed.lastName = "Zed";
    zed.ssn = "2";
    addEmployee(zed);
    EmployeeRecord gone;
    gone.firstName = "Bo";
    gone.ssn = "3";
    gone.terminated = true;
    addEmployee(gone);
    run("INSERT INTO T103 (LName, FName, SSN) VALUES ('Moss', 'Cy', '4')");

    auto page = open();
    QAbstractItemView *list = table(*page);
    ASSERT_EQ(ListClicks::rowCount(*list), 3);
    const auto row = [list](int r) {
        QStringList texts;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            texts.append(ListClicks::text(*list, r, c));
        return texts;
    };
    EXPECT_EQ(row(0), (QStringList{"Bo", "", "Baker", "3", "", "Inactive", row(0).back()}));
    EXPECT_EQ(row(1).at(2), "Moss");
    EXPECT_EQ(row(1).at(5), "Inactive");
    EXPECT_EQ(row(2).at(2), "Zed");
    EXPECT_EQ(row(2).at(5), "Active");
    // The first row is chosen when the page is shown.
    EXPECT_EQ(shownText(*page, "btnEdit"), "Edit Bo  Baker Record");
    EXPECT_EQ(shownText(*page, "btnDelete"), "Delete Bo  Baker Record");
    EXPECT_EQ(shownText(*page, "btnYTD"), "Input/View History YTD for Bo  Baker");
    selectRow(*page, 2);
    EXPECT_EQ(shownText(*page, "btnEdit"), "Edit Ann  Zed Record");
}

TEST_F(EmployeeListTest, WithoutEmployeesTheLinksSayNoEmployee)
{
    auto page = open();
    EXPECT_EQ(shownText(*page, "btnEdit"), "Edit Record");
    EXPECT_EQ(shownText(*page, "btnDelete"), "Delete Record");
    EXPECT_EQ(shownText(*page, "btnYTD"), "Input/View History YTD");
    for (const char *name : {"btnEdit", "btnDelete", "btnPTO", "btnYTD"})
        clickLink(*page, name);
    EXPECT_EQ(alerts.messages(), (QStringList(4, "No employee!")));
    EXPECT_EQ(alerts.alerts()[0].informativeText, "There is no employee.");
    EXPECT_TRUE(runs.runs().empty());
}

TEST_F(EmployeeListTest, EditAndDoubleClickOpenTheWizardForTheSelectedRow)
{
    addEmployee({});
    EmployeeRecord bo;
    bo.lastName = "Cole";
    bo.ssn = "2";
    addEmployee(bo);
    std::vector<qint64> opened;
    runs.drive("Id_Wizard_addEmployee",
               [&opened](QDialog &window) { opened.push_back(qobject_cast<AddEmployee *>(&window)->eid); });
    auto page = open();
    selectRow(*page, 1);
    clickLink(*page, "btnEdit");
    selectRow(*page, 0);
    QAbstractItemView *list = table(*page);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());

    const qint64 cole = query("SELECT EID FROM T103 WHERE LName = 'Cole'").cell(0, 0).toInteger();
    const qint64 baker = query("SELECT EID FROM T103 WHERE LName = 'Baker'").cell(0, 0).toInteger();
    EXPECT_EQ(opened, (std::vector<qint64>{cole, baker}));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("employee %1").arg(baker)));
}

TEST_F(EmployeeListTest, ConfirmedDeleteRemovesTheEmployeeWithThePaychecks)
{
    addEmployee({});
    run("INSERT INTO T105 (SSN, S127) VALUES ('111-11-1111', 'Weekly'), ('111-11-1111', 'Manual')");
    auto page = open();

    alerts.answer(0);
    clickLink(*page, "btnDelete");
    EXPECT_EQ(count("T103"), "1");
    alerts.answer(1);
    clickLink(*page, "btnDelete");

    ASSERT_EQ(alerts.messages(), (QStringList(2, "Are you sure you want to delete?")));
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "Clicking \"Delete\" will delete this employee and the employee's 1 saved paycheck, with the "
              "year-to-date history entered by hand.");
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Delete"}));
    EXPECT_EQ(count("T103"), "0");
    EXPECT_EQ(count("T105"), "0");
    EXPECT_EQ(ListClicks::rowCount(*table(*page)), 0);
    EXPECT_EQ(shownText(*page, "btnDelete"), "Delete Record");
}

TEST_F(EmployeeListTest, TheDeleteQuestionSaysHowManyPaychecksGoWithTheEmployee)
{
    addEmployee({});
    const std::pair<const char *, const char *> cases[] = {
        {"", "Clicking \"Delete\" will delete this employee."},
        {"('111-11-1111', 'Weekly'), ('111-11-1111', 'Biweekly'), ('111-11-1111', NULL), ('222', 'Weekly')",
         "Clicking \"Delete\" will delete this employee and the employee's 3 saved paychecks."},
        {"('111-11-1111', 'Manual')",
         "Clicking \"Delete\" will delete this employee and the employee's 3 saved paychecks, with the year-to-date "
         "history entered by hand."},
    };
    auto page = open();
    for (const auto &[rows, information] : cases) {
        if (*rows)
            run(QStringLiteral("INSERT INTO T105 (SSN, S127) VALUES %1").arg(QLatin1String(rows)));
        alerts.clear();
        alerts.answer(0); // Cancel
        clickLink(*page, "btnDelete");
        ASSERT_EQ(alerts.messages(), QStringList{"Are you sure you want to delete?"});
        EXPECT_EQ(alerts.alerts()[0].informativeText, information);
    }
    EXPECT_EQ(count("T103"), "1");
    EXPECT_EQ(count("T105"), "5");
}

TEST_F(EmployeeListTest, WithEmployeesListedAndNoneSelectedTheLinksSayToSelectOne)
{
    addEmployee({});
    auto page = open();
    table(*page)->clearSelection();
    for (const char *name : {"btnEdit", "btnDelete", "btnPTO", "btnYTD"})
        clickLink(*page, name);
    EXPECT_EQ(alerts.messages(), (QStringList(4, "No employee selected")));
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Select an employee in the list first, then click again.");
    EXPECT_TRUE(runs.runs().empty());
    EXPECT_EQ(count("T103"), "1");
}

TEST_F(EmployeeListTest, DeleteRightAfterACompanySwitchChangesNothingInTheNewCompany)
{
    addEmployee({});
    auto page = open();
    ASSERT_EQ(ListClicks::rowCount(*table(*page)), 1);

    // Another company whose employee has the same EID under another SSN.
    const QString other = CompanyConnections::folder() + "/Other.dat";
    ASSERT_TRUE(QFile::copy(path(), other));
    {
        const std::unique_ptr<SQLiteDatabase> otherDb = openDatabase(other);
        otherDb->execute("UPDATE T103 SET SSN = '999-99-9999', FName = 'Cy'");
        otherDb->execute("INSERT INTO T105 (SSN) VALUES ('999-99-9999')");
    }
    CompanyConnections::select({CompanyConnections::folder(), "Other.dat"});
    NotificationCenter::defaultCenter().post(Notifications::employeeListRefresh);

    alerts.answer(1);
    clickLink(*page, "btnDelete");
    const std::unique_ptr<SQLiteDatabase> otherDb = openDatabase(other);
    EXPECT_EQ(otherDb->query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "1");
    EXPECT_EQ(otherDb->query("SELECT COUNT(*) FROM T105").cell(0, 0).text(), "1");
    EXPECT_EQ(ListClicks::text(*table(*page), 0, 0), "Cy");
}

TEST_F(EmployeeListTest, HistoryAsksToAddWhenThereIsNoneAndOpensItOtherwise)
{
    addEmployee({});
    registerPaycheckScenes();
    auto page = open();

    alerts.answer(0);
    clickLink(*page, "btnYTD");
    ASSERT_EQ(alerts.messages(),
              QStringList{"YTD payroll data does not exist for Ann  Baker. Would you like to add this data?"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Clicking \"Add\" will create YTD.");
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Add"}));
    EXPECT_TRUE(runs.runs().empty());

    // The manual window of the paycheck side gets the employee through its properties.
    std::vector<std::tuple<QString, bool, QString>> handed;
    runs.drive("Id_Window_Manual", [&handed](QDialog &window) {
        const auto *manual = qobject_cast<ManualInput *>(&window);
        ASSERT_NE(manual, nullptr);
        handed.emplace_back(manual->SSN, manual->blnAdd, manual->name);
        window.close();
    });
    alerts.answer(1);
    clickLink(*page, "btnYTD");
    run("INSERT INTO T105 (SSN, S127) VALUES ('111-11-1111', 'Manual')");
    clickLink(*page, "btnYTD");

    EXPECT_EQ(handed,
              (std::vector<std::tuple<QString, bool, QString>>{{"111-11-1111", true, "Ann  Baker"},
                                                               {"111-11-1111", false, ""}}));
    EXPECT_EQ(alerts.alerts().size(), 2u);
}

TEST_F(EmployeeListTest, PaidTimeOffOpensTheJournalAndHelpItsPage)
{
    addEmployee({});
    const RecordedPages pages;
    auto page = open();
    clickLink(*page, "btnPTO");
    clickOutlet<QPushButton>(*page, "btnHelp");

    EXPECT_EQ(runs.identifiers(), QStringList{"Id_Windows_PTO"});
    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses()[0].endsWith("/payroll-software/guide_employee_list.asp?s=BrindlewayMAC"));
}

TEST_F(EmployeeListTest, RefreshReadsTheListAgainAndKeepsTheChosenEmployee)
{
    addEmployee({});
    auto page = open();
    EmployeeRecord abe;
    abe.lastName = "Abbott";
    abe.ssn = "2";
    addEmployee(abe);
    clickOutlet<QPushButton>(*page, "btnRefresh");
    ASSERT_EQ(ListClicks::rowCount(*table(*page)), 2);
    EXPECT_EQ(table(*page)->selectionModel()->selectedRows().front().row(), 1);
    EXPECT_EQ(shownText(*page, "btnEdit"), "Edit Ann  Baker Record");
}

} // namespace
