#include "employees/windows/EmployeeScenes.h"

#include "employees/windows/AddEmployee.h"
#include "employees/windows/AddPTO.h"
#include "employees/windows/EmployeeList.h"
#include "employees/windows/ManagePTO.h"
#include "paycheck/windows/PaycheckScenes.h"
#include "platform/Clock.h"
#include "shell/AppDelegate.h"
#include "shell/DrawOnTableCellView.h"
#include "shell/MainWindow.h"
#include "shell/OutlineView.h"
#include "shell/ShellScenes.h"
#include "store/CompanyConnections.h"
#include "store/CompanyDatabase.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(EmployeeScenesTest, EveryWindowIsMadeByItsSceneIdentifierAndAnswersToIt)
{
    TemporaryHome home;
    CapturedConsole console;
    RecordedAlerts alerts;
    registerEmployeeScenes();
    const std::pair<const char *, const char *> scenes[] = {
        {"Wizard", "Id_Wizard_addEmployee"},
        {"Views", "Id_View_EmployeeList"},
        {"Main", "Id_Windows_PTO"},
        {"Main", "Id_Windows_AddPTO"},
    };
    for (const auto &[storyboard, identifier] : scenes) {
        const std::unique_ptr<QWidget> scene(Storyboard::instantiate(storyboard, identifier));
        ASSERT_NE(scene, nullptr) << identifier;
        EXPECT_EQ(scene->objectName(), identifier);
    }
    EXPECT_NE(qobject_cast<AddEmployee *>(
                  std::unique_ptr<QWidget>(Storyboard::instantiate("Wizard", "Id_Wizard_addEmployee")).get()),
              nullptr);
}

void next(const QWidget &wizard)
{
    clickOutlet<QPushButton>(wizard, "forwardBtn");
}

// Chooses the item of a pop-up as a click on it does.
void choose(const QWidget &window, const char *popup, const QString &title)
{
    auto *box = window.findChild<QComboBox *>(QLatin1String(popup));
    ASSERT_NE(box, nullptr) << popup;
    const int index = box->findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// A clerk on a fresh start: adds an employee from the left menu, finds them in
// the list and pays them.
class NewEmployeeTest : public ::testing::Test
{
protected:
    NewEmployeeTest()
    {
        // A paycheck in the week of the withholding cases' date, with no history.
        Clock::set(QDateTime(QDate(2023, 12, 15), QTime(10, 0)));
        registerShellScenes();
        registerPaycheckScenes();
        registerEmployeeScenes();
    }
    ~NewEmployeeTest() override { Clock::reset(); }

    void clickMenu(const QString &title)
    {
        auto *outline = window->findChild<OutlineView *>("leftoutlineView");
        for (QTreeWidgetItemIterator it(outline); *it; ++it) {
            auto *cell = qobject_cast<DrawOnTableCellView *>(outline->itemWidget(*it, 0));
            if (cell && cell->textField()->text() == title) {
                QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, outline->visualItemRect(*it).center());
                return;
            }
        }
        FAIL() << "no menu row " << title.toStdString();
    }

    TemporaryHome home;
    CapturedConsole console;
    RecordedAlerts alerts;
    DrivenWindows runs;
    AppDelegate delegate;
    std::unique_ptr<MainWindow> window;
};

// The employee of the 2023 Arkansas publication case P-AR0042: head of household,
// 2020 Form W-4 with $500 dependents, $5,000 other income and $2,500 deductions,
// five Arkansas exemptions; 60 hours at 24.59 are 1,475.40 biweekly.
void enterEmployee(QDialog &wizard)
{
    for (const auto &[outlet, text] :
         {std::pair{"txtFName", "Dana"}, std::pair{"txtLName", "Reyes"}, std::pair{"txtSSN", "404040404"},
          std::pair{"txtAddress1", "7 Oak St"}, std::pair{"txtCity", "Little Rock"}, std::pair{"txtZipCode", "72201"}})
        typeInto(wizard, QLatin1String(outlet), QLatin1String(text));
    choose(wizard, "cboState", "Arkansas");
    choose(wizard, "cboWHState", "Arkansas");
    next(wizard);
    typeInto(wizard, "txtPayHourly", "24.59");
    next(wizard);
    choose(wizard, "cboMaritalStatus", "Head of Household");
    typeInto(wizard, "numStep3", "500");
    typeInto(wizard, "numStep4a", "5000");
    typeInto(wizard, "numStep4b", "2500");
    ASSERT_FALSE(wizard.findChild<QLabel *>("lblNumofAllowancesState")->isHidden());
    EXPECT_EQ(wizard.findChild<QLabel *>("lblNumofAllowancesState")->text(), "Exemptions");
    typeInto(wizard, "txtNumofAllowanceState", "5");
    next(wizard);
    for (const char *tax : {"ckFedIncomeTax", "chkFedUnempTax", "chkStateIncomeTax", "chkStateUnempTax",
                            "chkMedicareTax", "chkSocialSecurityTax"})
        EXPECT_TRUE(wizard.findChild<QCheckBox *>(QLatin1String(tax))->isChecked()) << tax;
    next(wizard);
    typeInto(wizard, "numPTOrate", "0.0333");
    next(wizard);
    clickOutlet<QPushButton>(wizard, "btnSave");
}

TEST_F(NewEmployeeTest, AnEmployeeAddedFromTheMenuIsListedAndPaidByTheirCertificates)
{
    QString federal;
    QString state;
    runs.drive("Id_Wizard_addEmployee", enterEmployee);
    runs.drive("Id_Window_AddPayCheck", [&federal, &state](QDialog &paycheck) {
        choose(paycheck, "cboEmployees", "Dana Reyes");
        typeInto(paycheck, "txtHrsRegular", "60");
        federal = paycheck.findChild<QLineEdit *>("txtIncomeTax")->text();
        state = paycheck.findChild<QLineEdit *>("txtStateIncomeTax")->text();
    });
    window = std::make_unique<MainWindow>(delegate);
    window->resize(1000, 700);
    window->show();

    clickMenu("Add Employee");
    ASSERT_EQ(runs.identifiers(), QStringList{"Id_Wizard_addEmployee"});
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});

    const std::unique_ptr<SQLiteDatabase> db = openDatabase(CompanyConnections::path());
    const DataTable added = db->query("SELECT SSN, State, WHState, F106, F112, Step3, Step4a, Step4b, pre2019w4, "
                                      "F114, F118, F119, F124 FROM T103 WHERE LName = 'Reyes'");
    ASSERT_EQ(added.rowCount(), 1);
    EXPECT_EQ(added.array.front(),
              (DataTable::Row{"404040404", "AR", "AR", "Head of Household", qint64(5), 500.0, 5000.0, 2500.0, qint64(0),
                              qint64(1), qint64(1), qint64(1), qint64(0)}));

    clickMenu("List Employee");
    auto *list = window->findChild<EmployeeList *>("Id_View_EmployeeList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    auto *rows = list->findChild<QAbstractItemView *>("employeeListView");
    QStringList lastNames;
    for (int row = 0; row < ListClicks::rowCount(*rows); ++row)
        lastNames.append(ListClicks::text(*rows, row, 2));
    EXPECT_EQ(lastNames, (QStringList{"Reyes", "Sample"}));

    // The company pays biweekly (its company setup, not part of this test).
    db->execute("UPDATE T101 SET S127 = 'Biweekly'");
    clickMenu("New Check");
    EXPECT_EQ(federal, "61.28");
    EXPECT_EQ(state, "37.31");
}

} // namespace
