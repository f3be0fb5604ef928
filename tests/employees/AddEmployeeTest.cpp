/*
 * Walks the employee wizard from its first page to a saved row in T103. An eid of 0 adds an
 * employee and another number modifies that row. Page 1 is checked when Next is pressed, the
 * numbers of the later pages only at Save, and a refusal leads back to the field at fault. The
 * tests fill the controls by object name, press the wizard's buttons, and then compare the alerts,
 * the shown page, the stored row and the count of list refreshes.
 */
#include "employees/windows/AddEmployee.h"

#include "employees/windows/EmployeePage1.h"
#include "employees/windows/EmployeePage2.h"
#include "employees/windows/EmployeePage3.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyColumns.h"
#include "support/CompanyFixture.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"
#include "widgets/InvalidFieldColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class AddEmployeeTest : public CompanyFixture
{
protected:
    // The eid is set before show(), so the wizard already knows when it opens whether it adds or
    // modifies.
    std::unique_ptr<AddEmployee> open(qint64 eid = 0)
    {
        auto wizard = std::make_unique<AddEmployee>();
        wizard->eid = eid;
        wizard->show();
        return wizard;
    }

    static void click(const QWidget &wizard, const char *button)
    {
        clickOutlet<QPushButton>(wizard, QLatin1String(button));
    }

    static QString shownPage(const AddEmployee &wizard)
    {
        return wizard.findChild<QStackedWidget *>("customView")->currentWidget()->objectName();
    }

    // A missing control is reported under its name before the null pointer goes back to the
    // caller.
    template <typename Control> static Control *control(const QWidget &wizard, const char *name)
    {
        auto *found = wizard.findChild<Control *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Page 1 as a clerk fills it in.
    static void fillPage1(const AddEmployee &wizard, const QString &ssn = "123456789")
    {
        // These are the required fields and the phone. The state boxes keep the wizard's first
        // choice, and the quote in O'Brien shows what saving does to it.
        const std::pair<const char *, QString> fields[] = {
            {"txtFName", "Ann"},  {"txtLName", "O'Brien"}, {"txtSSN", ssn},     {"txtAddress1", "1 Main St"},
            {"txtCity", "Paris"}, {"txtZipCode", "40361"}, {"txtPhone", "555"},
        };
        for (const auto &[outlet, text] : fields)
            typeInto(wizard, QLatin1String(outlet), text);
    }

    // Next through the wizard to its last step.
    static void toLastStep(const AddEmployee &wizard)
    {
        // Enough presses to get from the first page to the last. Started further on, the surplus
        // presses meet a Next that is off and change nothing, provided page 1 is complete.
        for (int step = 0; step < AddEmployee::maxIndex; ++step)
            click(wizard, "forwardBtn");
    }

    // An employee whose page 1 is complete.
    void addEmployeeWithAddress(const EmployeeRecord &employee) const
    {
        addEmployee(employee);
        // Without an address, city and zip code, page 1 would refuse Next and a modifying test
        // could not get past it.
        run("UPDATE T103 SET Address1 = '1 Main St', City = 'Paris', ZipCode = '40361' WHERE SSN = ?", {employee.ssn});
    }

    // Needs exactly one employee in the table to be meaningful, as it takes the first row.
    qint64 onlyEid() const { return query("SELECT EID FROM T103").cell(0, 0).toInteger(); }

    // Counts from the construction of the fixture, so a count of 0 at the end covers the whole
    // test.
    PostCounter refreshes{Notifications::employeeListRefresh};
};

TEST_F(AddEmployeeTest, TheStepsShowThePagesInTheirOrderAndOnlyTheLastSaves)
{
    auto wizard = open();
    fillPage1(*wizard);
    // The order is not that of the numbers: page 6 comes before pages 4 and 5.
    const QStringList expected{"Id_View_Page1", "Id_View_Page2", "Id_View_Page3",
                               "Id_View_Page6", "Id_View_Page4", "Id_View_Page5"};
    for (int step = 0; step <= AddEmployee::maxIndex; ++step) {
        EXPECT_EQ(shownPage(*wizard), expected[step]) << step;
        EXPECT_EQ(control<QPushButton>(*wizard, "backBtn")->isEnabled(), step > 0) << step;
        EXPECT_EQ(control<QPushButton>(*wizard, "forwardBtn")->isEnabled(), step < AddEmployee::maxIndex) << step;
        EXPECT_EQ(control<QPushButton>(*wizard, "btnSave")->isEnabled(), step == AddEmployee::maxIndex) << step;
        // On the last pass Next is off, so this click does nothing. Back then leads to the page
        // before the last, Id_View_Page4.
        click(*wizard, "forwardBtn");
    }
    click(*wizard, "backBtn");
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page4");
    EXPECT_TRUE(alerts.alerts().empty());
}

// Pressed from the keyboard, Next that goes off on the last page hands the
// keyboard to Save, and Back that goes off on the first page to Next.
TEST_F(AddEmployeeTest, TheKeyboardStaysOnAButtonWhenNextOrBackGoesOff)
{
    auto wizard = open();
    fillPage1(*wizard);
    // Qt gives the keyboard focus to a widget of the active window, so the wizard has to be active
    // before focusWidget() can be relied on.
    QApplication::setActiveWindow(wizard.get());
    auto *forward = control<QPushButton>(*wizard, "forwardBtn");
    forward->setFocus();
    // The key goes to whatever holds the focus, not to Next by name. If the focus strayed on the
    // way, the last page would not be reached.
    for (int step = 0; step < AddEmployee::maxIndex; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page5");
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(*wizard, "btnSave"));

    control<QPushButton>(*wizard, "backBtn")->setFocus();
    for (int step = 0; step < AddEmployee::maxIndex; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page1");
    EXPECT_EQ(QApplication::focusWidget(), forward);
}

// A refused Next leaves the keyboard in the field to correct, not on Next.
TEST_F(AddEmployeeTest, ARefusedFieldTakesTheKeyboard)
{
    EmployeeRecord stored;
    stored.ssn = QStringLiteral("222334444");
    addEmployeeWithAddress(stored);
    auto wizard = open();
    QApplication::setActiveWindow(wizard.get());
    fillPage1(*wizard, stored.ssn);
    // Two things are wrong at once: the city is empty and the SSN is taken. The city is refused
    // first, so the required fields are checked before the search for the SSN.
    control<QLineEdit>(*wizard, "txtCity")->clear();
    const std::pair<const char *, std::function<void()>> refusals[] = {
        {"txtCity", [] {}},
        {"txtSSN", [&wizard] { typeInto(*wizard, "txtCity", "Paris"); }},
    };
    for (const auto &[refused, correction] : refusals) {
        // Mends the fault of the round before. The first round has nothing to mend; the second
        // fills in the city, which leaves the SSN as the only fault.
        correction();
        // Typing may have moved the focus, so it is put on Next again before the key is pressed.
        control<QPushButton>(*wizard, "forwardBtn")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(shownPage(*wizard), "Id_View_Page1") << refused;
        EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(*wizard, refused)) << refused;
    }
    ASSERT_EQ(alerts.alerts().size(), 2U);
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "First Name, Last Name, SSN, Address, City or Zip Code can't be empty.");
    EXPECT_EQ(alerts.alerts()[1].informativeText, "SSN exists in database.");
}

TEST_F(AddEmployeeTest, PageOneNeedsItsRequiredFieldsWithMoreThanBlanks)
{
    auto wizard = open();
    // The first warning comes from a page with nothing filled in, the second from a city of three
    // blanks.
    click(*wizard, "forwardBtn");
    fillPage1(*wizard);
    control<QLineEdit>(*wizard, "txtCity")->setText("   ");
    click(*wizard, "forwardBtn");
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page1");
    ASSERT_EQ(alerts.messages(), (QStringList{"Warning", "Warning"}));
    EXPECT_EQ(alerts.alerts()[1].informativeText,
              "First Name, Last Name, SSN, Address, City or Zip Code can't be empty.");

    // Middle initial, second address line and phone may stay empty.
    typeInto(*wizard, "txtCity", "Paris");
    control<QLineEdit>(*wizard, "txtPhone")->clear();
    click(*wizard, "forwardBtn");
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page2");
}

TEST_F(AddEmployeeTest, TheSsnTakesNineDigitsAtMostAndShowsNine)
{
    auto wizard = open();
    auto *ssn = control<QLineEdit>(*wizard, "txtSSN");
    // The tenth digit is dropped, not the first.
    typeInto(*wizard, "txtSSN", "1234567890");
    EXPECT_EQ(ssn->text(), "123456789");
    // The letter and the dash are left out, and the remaining 1245 is filled up with zeros on the
    // left to nine digits.
    typeInto(*wizard, "txtSSN", "12a-45");
    EXPECT_EQ(ssn->text(), "000001245");
    typeInto(*wizard, "txtSSN", "12345");
    EXPECT_EQ(ssn->text(), "000012345");
}

TEST_F(AddEmployeeTest, AnSsnAlreadyInTheCompanyIsRefusedWhenAddingOnly)
{
    EmployeeRecord ann;
    ann.ssn = "123456789";
    addEmployee(ann);
    EmployeeRecord bo;
    bo.ssn = "987654321";
    // Bo is the one opened for modifying below, so this record needs a complete page 1.
    addEmployeeWithAddress(bo);

    auto adding = open();
    fillPage1(*adding);
    click(*adding, "forwardBtn");
    EXPECT_EQ(shownPage(*adding), "Id_View_Page1");
    ASSERT_EQ(alerts.messages(), QStringList{"Warning"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "SSN exists in database.");

    alerts.clear();
    auto modifying = open(query("SELECT EID FROM T103 WHERE SSN = '987654321'").cell(0, 0).toInteger());
    EXPECT_FALSE(control<QLineEdit>(*modifying, "txtSSN")->isEnabled());
    // setText works on a field that is off, which a user could not type into. Bo's page now shows
    // Ann's SSN, and Next still goes on without a warning, so the search for duplicates is left
    // out when modifying.
    control<QLineEdit>(*modifying, "txtSSN")->setText("123456789");
    click(*modifying, "forwardBtn");
    EXPECT_EQ(shownPage(*modifying), "Id_View_Page2");
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AddEmployeeTest, ANewEmployeeIsSavedOnceWithTheFormsOfThePages)
{
    auto wizard = open();
    // A new employee starts on the 2020 form: its step 3 can be filled in, and the allowances of
    // the older form are off.
    EXPECT_TRUE(control<QRadioButton>(*wizard, "rdo2020W4")->isChecked());
    EXPECT_FALSE(control<QLineEdit>(*wizard, "txtNumOfAllowances")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(*wizard, "numStep3")->isEnabled());
    // The blanks around the number go and zeros fill it up, so "  98765 " is stored as 000098765.
    fillPage1(*wizard, "  98765 ");
    control<QComboBox>(*wizard, "cboWHState")->setCurrentText("Kentucky");
    control<QComboBox>(*wizard, "cboState")->setCurrentText("Kentucky");
    click(*wizard, "forwardBtn");
    typeInto(*wizard, "txtPayHourly", "18.5");
    // An emptied rate is stored as 0.0, not as NULL.
    control<QLineEdit>(*wizard, "txtOvertime")->clear();
    click(*wizard, "forwardBtn");
    typeInto(*wizard, "numStep3", "2000");
    // Called on the third page, where three presses would do; the rest fall on a Next that is off.
    toLastStep(*wizard);
    click(*wizard, "btnSave");

    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The employee is saved!");
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_FALSE(wizard->isVisible());
    const DataTable stored = query(
        "SELECT LName, SSN, State, WHState, F100, F101, Step3, pre2019w4, F114, F118, F119, F106, F124 FROM T103");
    ASSERT_EQ(stored.rowCount(), 1);
    // The cells are compared with their types. State names have become abbreviations, the quote in
    // the last name is a blank, and pre2019w4 is 0 for the 2020 form.
    EXPECT_EQ(stored.array.front(),
              (DataTable::Row{"O Brien", "000098765", "KY", "KY", 18.5, 0.0, 2000.0, qint64(0), qint64(1), qint64(1),
                              qint64(1), "Single", qint64(0)}));
}

TEST_F(AddEmployeeTest, AnEmployeeLoadsIntoThePagesAndModifyingChangesOnlyTheRecordsColumns)
{
    EmployeeRecord ann;
    ann.salaried = true;
    ann.withholdingState = "MD";
    addEmployeeWithAddress(ann);
    // F99, HourlyPay1 and deferamt get values that the wizard must leave alone. The two NULLs make
    // the row look like one stored without the newer W-4 columns.
    run("UPDATE T103 SET State = 'KY', F107 = 15, F100 = 12.5, F101 = 15, F109 = 'Queen Anne''s', "
        "F110 = 'Married (Filing Joint)', pre2019w4 = NULL, Step2c = NULL, F99 = 'kept', HourlyPay1 = 'kept', deferamt "
        "= 3");
    const qint64 eid = onlyEid();

    auto wizard = open(eid);
    EXPECT_EQ(control<QComboBox>(*wizard, "cboState")->currentText(), "Kentucky");
    EXPECT_EQ(control<QComboBox>(*wizard, "cboWHState")->currentText(), "Maryland");
    // Allowances and overtime were both set to 15, but the count is shown as "15" and the rate as
    // "15.0".
    EXPECT_EQ(control<QLineEdit>(*wizard, "txtNumOfAllowances")->text(), "15");
    EXPECT_EQ(control<QLineEdit>(*wizard, "txtPayHourly")->text(), "12.5");
    EXPECT_EQ(control<QLineEdit>(*wizard, "txtOvertime")->text(), "15.0");
    // The county and the state filing status are chosen among the withholding state's own items.
    EXPECT_EQ(control<QComboBox>(*wizard, "cboEmploymentCounty")->currentText(), "Queen Anne's");
    EXPECT_EQ(control<QComboBox>(*wizard, "cboMaritalStatusState")->currentText(), "Married (Filing Joint)");
    EXPECT_TRUE(control<QLineEdit>(*wizard, "txtSalaryAnnual")->isEnabled());
    // A record from before the 2020 form opens on the old form with the two-jobs box off.
    EXPECT_TRUE(control<QRadioButton>(*wizard, "rdo2019W4")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*wizard, "ckTwoJobs")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(*wizard, "txtNumOfAllowances")->isEnabled());

    click(*wizard, "forwardBtn");
    typeInto(*wizard, "txtPayHourly", "21");
    toLastStep(*wizard);
    click(*wizard, "btnSave");

    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    // Only the typed rate and the form have changed. The NULL in pre2019w4 has become 1, because
    // the save writes the form the wizard opened on.
    EXPECT_EQ(query("SELECT EID, F100, F99, HourlyPay1, deferamt, pre2019w4, State, WHState FROM T103").array.front(),
              (DataTable::Row{eid, 21.0, "kept", "kept", 3.0, qint64(1), "KY", "MD"}));
}

TEST_F(AddEmployeeTest, AFailedSaveIsShownAndTheWizardKeepsTheEntries)
{
    // Saving a new employee is an INSERT, so this trigger stops it. Its text must turn up in the
    // alert, which shows that the database's own reason is passed on.
    run("CREATE TRIGGER refuse BEFORE INSERT ON T103 BEGIN SELECT RAISE(ABORT, 'the file takes no changes'); END");
    auto wizard = open();
    fillPage1(*wizard);
    toLastStep(*wizard);
    click(*wizard, "btnSave");

    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("the file takes no changes"));
    EXPECT_TRUE(wizard->isVisible());
    // A list refresh belongs to a successful save only.
    EXPECT_EQ(refreshes.count, 0);
    EXPECT_EQ(control<QLineEdit>(*wizard, "txtLName")->text(), "O'Brien");
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page5");
}

TEST_F(AddEmployeeTest, SavingAnEmployeeThatIsGoneIsAFailure)
{
    addEmployeeWithAddress({});
    auto wizard = open(onlyEid());
    // The row goes after the wizard has loaded it, so the update finds nothing to change. The
    // count of 0 at the end shows that the employee is not added anew either.
    run("DELETE FROM T103");
    toLastStep(*wizard);
    click(*wizard, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "0");
}

TEST_F(AddEmployeeTest, AModifiedEmployeeWhoseRowIsGoneOpensBlankAndSavesNothing)
{
    // The fresh company has no such row. The fields come up blank and the SSN can be typed, as
    // when adding, but the wizard still holds the eid and its save fails instead of inserting a
    // row.
    auto wizard = open(4711);
    EXPECT_TRUE(control<QLineEdit>(*wizard, "txtSSN")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(*wizard, "txtFName")->text(), "");
    fillPage1(*wizard);
    toLastStep(*wizard);
    click(*wizard, "btnSave");
    EXPECT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_EQ(refreshes.count, 0);
}

// One case: the text pasted into the outlet, the page that must be shown after the refusal, and
// the largest value the message has to name.
struct RefusedNumber {
    const char *name;
    const char *outlet;
    const char *pasted;
    const char *page;
    const char *largest = "999999.99"; // 99999999.99 for a figure of the year
};

class AddEmployeeNumberTest : public AddEmployeeTest, public ::testing::WithParamInterface<RefusedNumber>
{ };

TEST_P(AddEmployeeNumberTest, ANumberNoPaycheckCanHoldIsRefusedOnItsPage)
{
    auto wizard = open();
    fillPage1(*wizard);
    // A minus sign or "inf" cannot be typed.
    pasteInto(*wizard, GetParam().outlet, QLatin1String(GetParam().pasted));
    // The pages let the bad number pass on Next. It is refused at Save, which is why the wizard
    // has to turn back from its last page.
    toLastStep(*wizard);
    click(*wizard, "btnSave");

    ASSERT_EQ(alerts.messages(), QStringList{"Invalid Entry"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains(
        QStringLiteral("must be a number from 0 to %1.").arg(QLatin1String(GetParam().largest))));
    // The wizard has gone back to the page with the field, so that the coloured entry is in view.
    EXPECT_EQ(shownPage(*wizard), GetParam().page);
    EXPECT_EQ(control<QLineEdit>(*wizard, GetParam().outlet)->styleSheet(),
              QStringLiteral("background-color: %1;").arg(invalidFieldColor().name()));
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "0");
}

// Rates and amounts of a paycheck end at 999999.99, so 1000000 is just too large. The W-4 steps,
// which are figures of a year, name the higher limit in their message.
INSTANTIATE_TEST_SUITE_P(
    Entries, AddEmployeeNumberTest,
    ::testing::Values(RefusedNumber{"Infinity", "numStep3", "inf", "Id_View_Page3", "99999999.99"},
                      RefusedNumber{"NotANumber", "numStep4b", "nan", "Id_View_Page3", "99999999.99"},
                      RefusedNumber{"TooLarge", "txtPayHourly", "1000000", "Id_View_Page2"},
                      RefusedNumber{"NegativeRate", "numPTOrate", "-0.5", "Id_View_Page4"},
                      RefusedNumber{"Negative", "txtFedIncomeTaxAdditional", "-5", "Id_View_Page3"},
                      RefusedNumber{"Letters", "numStep4a", "12a", "Id_View_Page3", "99999999.99"}),
    RowName());

TEST_F(AddEmployeeTest, CloseAsksAndDontSaveWritesNothing)
{
    auto wizard = open();
    fillPage1(*wizard);
    click(*wizard, "forwardBtn");
    // The answer is the index of the button and has to be set before the click that asks. 0 is
    // Cancel, which leaves the wizard open on the same page; 1 is Don't Save.
    alerts.answer(0);
    click(*wizard, "btnClose");
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(shownPage(*wizard), "Id_View_Page2");
    ASSERT_EQ(alerts.messages(), QStringList{"Are you sure you want to close without saving?"});
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Don't Save"}));

    alerts.answer(1);
    click(*wizard, "btnClose");
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "0");
    EXPECT_EQ(refreshes.count, 0);
}

TEST_F(AddEmployeeTest, ChoosingAWithholdingStateSetsUpTheWithholdingPage)
{
    auto wizard = open();
    auto *state = control<QComboBox>(*wizard, "cboWHState");
    EXPECT_EQ(state->currentText(), "Alabama");
    EXPECT_EQ(wizard->stateAbbr, "AL");
    // Created after the wizard has opened, so that only the change made below is counted.
    PostCounter changes(Notifications::employeeChangeState);

    state->setCurrentText("Maryland");
    // QComboBox sends activated only when a user chooses an item. setCurrentText does not, so the
    // test sends it itself, here and for the two states below.
    Q_EMIT state->activated(state->currentIndex());

    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(wizard->stateAbbr, "MD");
    auto *county = control<QComboBox>(*wizard, "cboEmploymentCounty");
    EXPECT_EQ(county->count(), 25);
    EXPECT_EQ(county->itemText(0), "Allegany");
    EXPECT_EQ(control<QLabel>(*wizard, "lblEmpCounty")->text(), "County");
    EXPECT_FALSE(county->isHidden());
    EXPECT_EQ(control<QLabel>(*wizard, "lblNumofAllowancesState")->text(), "Exemptions");

    EXPECT_FALSE(control<QWidget>(*wizard, "stateWithholdingBox")->isHidden());

    // Texas has no income tax: the state box is left off, not shown empty around its "?".
    state->setCurrentText("Texas");
    Q_EMIT state->activated(state->currentIndex());
    EXPECT_TRUE(county->isHidden());
    // The county box is hidden but keeps Maryland's 25 items, so the count alone does not tell
    // whether a state has counties.
    EXPECT_EQ(county->count(), 25);
    EXPECT_TRUE(control<QComboBox>(*wizard, "cboMaritalStatusState")->isHidden());
    EXPECT_TRUE(control<QWidget>(*wizard, "stateWithholdingBox")->isHidden());

    // Choosing a state with income tax after Texas must bring the box back.
    state->setCurrentText("Oregon");
    Q_EMIT state->activated(state->currentIndex());
    EXPECT_FALSE(control<QWidget>(*wizard, "stateWithholdingBox")->isHidden());
}

TEST_F(AddEmployeeTest, EveryOutletAnswersToItsName)
{
    auto wizard = open();
    EXPECT_EQ(wizard->objectName(), "Id_Wizard_addEmployee");
    // The field table finds its controls by object name. An outlet with no widget of that name
    // would leave its column without a control, and the message names the outlet.
    for (const EmployeeRow::Field &field : EmployeeRow::fields)
        EXPECT_NE(wizard->findChild<QWidget *>(QLatin1String(field.outlet)), nullptr) << field.outlet;
    for (const char *name : {"lbYearlySalary", "btnHelpSalary", "lbOT", "lbSick", "lbVacation", "dHI", "pSimplyIRA",
                             "lbCD3", "lblEmpCounty", "lblMaritalStatusState", "cboResidentStatusState", "label13",
                             "lbStep4b", "lblNumofAllowancesState3", "rdo2020W4", "backBtn", "forwardBtn", "btnSave"})
        EXPECT_NE(wizard->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
}

} // namespace
