/*
 * Drives the AddPTO and ManagePTO windows through their named child widgets and compares what they
 * show with the rows in AccrualTimeJournal. A saved entry goes from the widgets into that table,
 * raises an alert and posts a refresh, and the tests check each of these. The fixture's alerts
 * object both records messages and supplies the answers to questions, so an answer has to be set
 * before the click that asks. Tests that open AddPTO from ManagePTO register the employee scenes
 * and a driving callback first.
 */
#include "employees/windows/AddPTO.h"
#include "employees/windows/ManagePTO.h"

#include "employees/PtoJournal.h"
#include "employees/windows/EmployeeScenes.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "support/CompanyFixture.h"
#include "support/DrivenWindows.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class PtoWindowsTest : public CompanyFixture
{
protected:
    template <typename Window> static std::unique_ptr<Window> open()
    {
        // The window is shown because the tests later read isVisible to tell a window that closed
        // after saving from one that stayed open. The returned pointer owns it.
        auto window = std::make_unique<Window>();
        window->show();
        return window;
    }

    // Pastes into the hours, as a minus sign or "inf" cannot be typed.
    void addJournal(double hours, const QString &date, const QString &type = "1") const
    {
        // Writes the row directly and not through PtoJournal::addEntry, so the caller gives the
        // hours already signed. IFNULL makes the first id 1 in an empty table, where MAX yields
        // null.
        run("INSERT INTO AccrualTimeJournal (Id, SSN, EmployeeName, Type, TypeDesc, Hours, Date, Memo) "
            "VALUES ((SELECT IFNULL(MAX(Id), 0) + 1 FROM AccrualTimeJournal), '111-11-1111', 'Ann Baker', ?, 'x', ?, "
            "?, '')",
            {type, hours, date});
    }

    // Tests address these columns by position: hours are 0, the date is 1 and the SSN is 2.
    DataTable journal() const { return query("SELECT Hours, Date, SSN FROM AccrualTimeJournal order by Id"); }

    // Googletest builds a new fixture object for each test, so the count starts afresh and covers
    // that test alone.
    PostCounter refreshes{Notifications::ptoListRefresh};
};

TEST_F(PtoWindowsTest, WithoutAnEmployeeTheEntryCannotBeSaved)
{
    auto window = open<AddPTO>();
    // No employee was added, so the list is empty and saving is disabled. The checked buttons are
    // the defaults that later tests rely on: paid time off, and using time.
    EXPECT_EQ(window->findChild<QComboBox *>("cboEmployee")->count(), 0);
    EXPECT_FALSE(window->findChild<QPushButton *>("btnSave")->isEnabled());
    EXPECT_TRUE(window->findChild<QRadioButton *>("rdoPTO")->isChecked());
    EXPECT_TRUE(window->findChild<QRadioButton *>("rdoUseTime")->isChecked());
    EXPECT_EQ(journal().rowCount(), 0);
}

TEST_F(PtoWindowsTest, EightHoursOfUseTimeAtThreeInTheAfternoonAreStoredAsMinusEight)
{
    addEmployee({});
    auto window = open<AddPTO>();
    EXPECT_TRUE(window->findChild<QPushButton *>("btnSave")->isEnabled());
    window->findChild<QDateTimeEdit *>("dtFrom")->setDateTime(QDateTime(QDate(2023, 3, 15), QTime(15, 0)));
    // The hours are typed without a sign. The window opens with using time selected, and that
    // choice turns 8 into -8 in the journal.
    typeInto(*window, "numPTOHours", "8");
    clickOutlet<QPushButton>(*window, "btnSave");

    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The hours is saved!");
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(journal().array, (std::vector<DataTable::Row>{{-8.0, "2023-03-15 15:00:00", "111-11-1111"}}));
}

// One entry the hours field must refuse; message is only a part of the expected alert text, since
// the test looks for it with contains.
struct RefusedHours {
    const char *name;
    const char *entered;
    const char *message;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class PtoHoursTest : public PtoWindowsTest, public ::testing::WithParamInterface<RefusedHours>
{ };

TEST_P(PtoHoursTest, HoursThatAreNoCountOfHoursAreRefused)
{
    addEmployee({});
    auto window = open<AddPTO>();
    pasteOver(*window, "numPTOHours", QLatin1String(GetParam().entered));
    clickOutlet<QPushButton>(*window, "btnSave");
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains(QLatin1String(GetParam().message)));
    // A refusal leaves the window open, the journal empty and the refresh unposted, so the user
    // can correct the hours and nobody reloads for nothing.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(journal().rowCount(), 0);
    EXPECT_EQ(refreshes.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, PtoHoursTest,
                         ::testing::Values(RefusedHours{"Empty", "", "Paid hours can't be empty."},
                                           // The field takes no "inf" or "nan" at all.
                                           RefusedHours{"Infinity", "inf", "Paid hours can't be empty."},
                                           RefusedHours{"NotANumber", "nan", "Paid hours can't be empty."},
                                           RefusedHours{"TooMany", "1000000", "must be a number from 0"},
                                           RefusedHours{"Negative", "-8", "must be a number from 0"}),
                         RowName());

TEST_F(PtoWindowsTest, AFailedSaveIsShownAndTheEntryKept)
{
    addEmployee({});
    // The trigger aborts every insert into the journal, so valid hours pass the window's own
    // checks and the failure comes from the database. Its text "no room" must reach the alert.
    run("CREATE TRIGGER refuse BEFORE INSERT ON AccrualTimeJournal BEGIN SELECT RAISE(ABORT, 'no room'); END");
    auto window = open<AddPTO>();
    typeInto(*window, "numPTOHours", "8");
    clickOutlet<QPushButton>(*window, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("no room"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLineEdit *>("numPTOHours")->text(), "8");
    EXPECT_EQ(refreshes.count, 0);
}

TEST_F(PtoWindowsTest, TheJournalShowsTheYearsEntriesAndTheEnginesHours)
{
    addEmployee({});
    run("INSERT INTO T105 (SSN, DateEndPeriod, PTOAcchours, VacAccHours) VALUES ('111-11-1111', '2023-03-10 00:00:00', "
        "10, 4)");
    // Three of these five rows belong to 2023, the first at its very first moment. The rows of
    // 2024 and 2022 must stay out of both the list and the sums.
    addJournal(8, "2023-01-01 00:00:00");
    addJournal(-3, "2023-02-01 15:00:00");
    addJournal(-1.5, "2023-02-02 09:00:00", "2");
    addJournal(40, "2024-01-01 08:00:00");
    addJournal(5, "2022-06-01 08:00:00");

    auto window = open<ManagePTO>();
    auto *list = window->findChild<QTableWidget *>("ptoList");
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(0, 0)->text(), "1");
    EXPECT_EQ(list->item(1, 4)->text(), "-3.0");
    EXPECT_EQ(list->item(2, 2)->text(), "2023-02-02 09:00:00");
    const PtoJournal::Balances engine = PtoJournal::balances(*db, "111-11-1111", 2023, Clock::now());
    // The paycheck's 10 hours plus 8 added make 18, and 3 used leave 15. Vacation has 4 from the
    // paycheck, and 1.5 used leave 2.5.
    EXPECT_EQ(shownText(*window, "lbPTOHours"), "18.00 Hours");
    EXPECT_EQ(engine.ptoHours, 18.0);
    EXPECT_EQ(shownText(*window, "lbPTOBalance"), "15.00 Hours");
    EXPECT_EQ(shownText(*window, "lbVacHours"), "4.00 Hours");
    EXPECT_EQ(shownText(*window, "lbVacBalance"), "2.50 Hours");

    // Choosing another year reloads the list and the totals together. 2022 has no paycheck, so its
    // balance is just the 5 hours entered.
    window->findChild<QComboBox *>("cboYear")->setCurrentText("2022");
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(shownText(*window, "lbPTOBalance"), "5.00 Hours");
}

TEST_F(PtoWindowsTest, AnEntryAddedFromTheJournalShowsAtOnceAndADeleteIsAskedFirst)
{
    addEmployee({});
    registerEmployeeScenes();
    DrivenWindows runs;
    // The callback has to be in place before btnAdd is clicked, because it fills in and saves the
    // entry window that the click opens. It selects adding time, as the default would store -8.
    runs.drive("Id_Windows_AddPTO", [](QDialog &entry) {
        entry.findChild<QRadioButton *>("rdoAddTime")->setChecked(true);
        typeInto(entry, "numPTOHours", "8");
        clickOutlet<QPushButton>(entry, "btnSave");
    });
    auto window = open<ManagePTO>();
    clickOutlet<QPushButton>(*window, "btnAdd");
    auto *list = window->findChild<QTableWidget *>("ptoList");
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(shownText(*window, "lbPTOBalance"), "8.00 Hours");

    list->selectRow(0);
    // Answer 0 keeps the entry and answer 1 deletes it. The row is selected only once, so the
    // selection must survive the refusal for the second click to find it.
    alerts.answer(0);
    clickOutlet<QPushButton>(*window, "btnDelete");
    EXPECT_EQ(list->rowCount(), 1);
    alerts.answer(1);
    clickOutlet<QPushButton>(*window, "btnDelete");
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(shownText(*window, "lbPTOBalance"), "0.00 Hours");
    EXPECT_EQ(alerts.messages(),
              (QStringList{"Saved!", "Are you sure you want to delete?", "Are you sure you want to delete?"}));
    EXPECT_EQ(journal().rowCount(), 0);
}

TEST_F(PtoWindowsTest, AnEntryOfTodayOutsideTheTaxYearIsShownUnderItsYearAndCanBeDeleted)
{
    // The clock is set before any window is made, because both the year first selected and the
    // date proposed for a new entry come from it.
    Clock::set(QDateTime(QDate(2025, 2, 10), QTime(11, 30)));
    addEmployee({});
    addJournal(5, "2022-06-01 08:00:00");
    registerEmployeeScenes();
    DrivenWindows runs;
    runs.drive("Id_Windows_AddPTO", [](QDialog &entry) {
        entry.findChild<QRadioButton *>("rdoAddTime")->setChecked(true);
        typeInto(entry, "numPTOHours", "8");
        clickOutlet<QPushButton>(entry, "btnSave"); // dated as proposed: today
    });
    auto window = open<ManagePTO>();
    auto *years = window->findChild<QComboBox *>("cboYear");
    EXPECT_EQ(years->currentText(), "2025");
    // The choices are 2025, which has no entries yet, and 2022, which has the row added above.
    EXPECT_EQ(years->count(), 2);
    EXPECT_EQ(years->itemText(1), "2022");
    clickOutlet<QPushButton>(*window, "btnAdd");
    auto *list = window->findChild<QTableWidget *>("ptoList");
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 2)->text(), "2025-02-10 11:30:00");

    list->selectRow(0);
    alerts.answer(1); // Delete
    clickOutlet<QPushButton>(*window, "btnDelete");
    EXPECT_EQ(list->rowCount(), 0);
    // Only the new entry is gone; the row of 2022, which was not on display, must remain.
    EXPECT_EQ(journal().rowCount(), 1);
    EXPECT_EQ(journal().cell(0, 1).text(), "2022-06-01 08:00:00");
}

} // namespace
