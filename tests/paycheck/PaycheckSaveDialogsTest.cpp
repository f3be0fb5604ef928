/*
 * Runs the whole save of a paycheck, with its questions and refusals, against a company database.
 * The fixture adds one employee and builds the working rows; entry() turns that employee's working
 * row into a save request, and save() passes it through the dialogs. Tests script the user's
 * choice with alerts.answer before saving, then compare the alerts shown, the paychecks in T105,
 * the next check number and the count of list notifications. A refused or failed save must leave
 * the last three as they were.
 */
#include "paycheck/windows/PaycheckSaveDialogs.h"
#include "paycheck/PaycheckQueries.h"
#include "paycheck/StagingTables.h"
#include "platform/Notifications.h"
#include "store/CompanyColumns.h"
#include "store/CompanyDatabase.h"
#include "support/CompanyFixture.h"
#include "support/FaultFixtures.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

namespace Row = PaycheckRow;

// SetUp order matters: the employee must exist before the working rows are rebuilt from the
// employees, and entry() takes the first of those rows.
class PaycheckSaverTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        addEmployee({});
        StagingTables::rebuildWorkingRows(*db);
    }

    // The working row of the employee for a period ending on `endDay`, paid 961.0.
    PaycheckSaver::Entry entry(const QString &endDay, const QString &checkNo,
                               const QString &startDay = QStringLiteral("2023-03-01")) const
    {
        // The end is at 15:00 and the start at 09:00, so a period that starts and ends on the same
        // day is still in order.
        PaycheckSaver::Entry e;
        e.row = PaycheckQueries::workingRows(*db).array.front();
        e.row[Row::DateEndPeriod] = Cell(endDay + QStringLiteral(" 15:00:00"));
        e.row[Row::DateStartPeriod] = Cell(startDay + QStringLiteral(" 09:00:00"));
        e.row[Row::DateSubmitted] = Cell(endDay + QStringLiteral(" 15:00:00"));
        e.row[Row::S118] = Cell(961.0);
        e.row[Row::S122] = Cell(844.55);
        e.texts
            = {{"txtCheckNo", checkNo}, {"txtPayRegular", "961.0"}, {"txtHrsRegular", "50"}, {"txtMemo", "Pay Check"}};
        e.now = QDateTime(QDate(2023, 3, 15), QTime(16, 0, 0));
        return e;
    }

    // Tests address these columns by position: 0 is the check number, 1 the end date, 2 to 4 the
    // amounts and 5 the memo. Sorting by end date keeps row positions independent of the order of
    // saving.
    DataTable history() const
    {
        return query(QStringLiteral("SELECT CheckNo, DateEndPeriod, S118, S105, S122, Memo FROM T105 "
                                    "ORDER BY DateEndPeriod"));
    }

    bool save(const PaycheckSaver::Entry &e) const { return savePaycheckWithDialogs(PaycheckSaver(*db), e); }

    // Counts the posts that tell the paycheck list to refresh. It is a member, so each test starts
    // with a new counter.
    PostCounter posted{Notifications::updatePayCheckList};
};

TEST_F(PaycheckSaverTest, StoresThePaycheckAdvancesTheNumberAndTellsTheList)
{
    ASSERT_TRUE(save(entry("2023-03-15", "1050")));
    const DataTable saved = history();
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.cell(0, 0).text(), "1050");
    EXPECT_EQ(saved.cell(0, 1).text(), "2023-03-15 15:00:00");
    EXPECT_EQ(saved.cell(0, 2).text(), "961.0");
    // S105 comes from the text typed in txtPayRegular, which the save copies into the row.
    EXPECT_EQ(saved.cell(0, 3).text(), "961.0");
    EXPECT_EQ(saved.cell(0, 5).text(), "Pay Check");
    EXPECT_EQ(nextNumber(), "1051");
    EXPECT_EQ(posted.count, 1);
    EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(PaycheckSaverTest, StartAfterEndIsRefusedButTheWorkingRowKeepsTheFigures)
{
    // The start, March 16 at 09:00, lies after the end, March 15 at 15:00.
    EXPECT_FALSE(save(entry("2023-03-15", "1050", "2023-03-16")));
    ASSERT_EQ(alerts.messages(), QStringList{"Check Date Error"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "The check ending date is earlier than starting date. Please correct the date.");
    EXPECT_EQ(history().rowCount(), 0);
    EXPECT_EQ(nextNumber(), "1001");
    // The typed 50 hours are already in the working row although the paycheck was refused, so the
    // working row is written even when the dates fail the check.
    EXPECT_EQ(query(QStringLiteral("SELECT S100, CheckNo FROM T108")).cell(0, 0).text(), "50.0");
    EXPECT_EQ(posted.count, 0);
}

TEST_F(PaycheckSaverTest, EmptyOrUsedCheckNumberIsRefused)
{
    // This paycheck ends before the ones tried below, so neither the overwrite question nor the
    // sequence question can come up in the loop.
    ASSERT_TRUE(save(entry("2023-03-01", "1001")));
    for (const QString &number : {QString(), QStringLiteral("1001")}) {
        // Without clearing, the second round would also see the alert of the first.
        alerts.clear();
        EXPECT_FALSE(save(entry("2023-03-15", number)));
        ASSERT_EQ(alerts.messages(), QStringList{"Duplicate check number error"});
        EXPECT_EQ(alerts.alerts()[0].informativeText,
                  "The check number you just added already exists in the check list. Please change the current "
                  "check number or delete the previous check.");
    }
    EXPECT_EQ(history().rowCount(), 1);
}

// A later paycheck, ending March 31, is saved too. Saving March 15 again still brings up the
// overwrite question alone, not the one about sequence.
TEST_F(PaycheckSaverTest, SameEndDayAsksAndOverwriteReplacesOnlyThatPaycheck)
{
    ASSERT_TRUE(save(entry("2023-03-15", "1001")));
    ASSERT_TRUE(save(entry("2023-03-31", "1002")));

    alerts.answer(0); // Cancel
    EXPECT_FALSE(save(entry("2023-03-15", "1003")));
    ASSERT_EQ(
        alerts.messages(),
        QStringList{"The check with ending date 2023-03-15 exists. Do you want to overwrite the existing check?"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Clicking \"Overwirte Check\" will overwrite existing check.");
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Overwrite Check"}));
    // Cancelling leaves the number where the save of 1002 put it.
    EXPECT_EQ(nextNumber(), "1003");

    alerts.answer(1); // Overwrite Check
    EXPECT_TRUE(save(entry("2023-03-15", "1003")));
    const DataTable saved = history();
    ASSERT_EQ(saved.rowCount(), 2);
    // Rows come by end date, so 1003 now stands in the place of 1001, while 1002 is untouched.
    EXPECT_EQ(saved.cell(0, 0).text(), "1003");
    EXPECT_EQ(saved.cell(1, 0).text(), "1002");
    EXPECT_EQ(nextNumber(), "1004");
}

TEST_F(PaycheckSaverTest, EarlierPeriodThanASavedOneAsksBeforeSavingOutOfSequence)
{
    ASSERT_TRUE(save(entry("2023-03-31", "1001")));
    // The answer is the index of the button: 0 is Cancel, 1 the button that goes on with the save.
    alerts.answer(1); // Save Confirmation
    EXPECT_TRUE(save(entry("2023-03-15", "1002")));
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].messageText,
              "There are existing checks (Check No: 1001) with ending date after 2023-03-15. \n"
              "This may cause Brindleway to create a check that is out of sequential order. \n"
              "This may cause calculation problems for taxes and deductions with \n"
              "wagebase and cutoff limits. Do you want to continue save this check?");
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Clicking \"Save Confirmation\" will overwrite existing check.");
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Save Confirmation"}));
    EXPECT_EQ(history().rowCount(), 2);
}

// Overwriting removes the old paycheck and inserts the new one. Both must succeed or fail
// together, or a failed insert would lose the old paycheck.
TEST_F(PaycheckSaverTest, AFailedCopyKeepsTheOverwrittenPaycheckAndTheNumber)
{
    ASSERT_TRUE(save(entry("2023-03-15", "1001")));
    // The trigger is created after the first save because it makes every later insert into T105
    // fail.
    run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T105 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    alerts.answer(1);
    EXPECT_FALSE(save(entry("2023-03-15", "1002")));
    EXPECT_EQ(alerts.messages(),
              (QStringList{"The check with ending date 2023-03-15 exists. Do you want to overwrite the existing check?",
                           "Failed!"}));
    EXPECT_TRUE(alerts.alerts()[1].informativeText.contains("disk full"));
    const DataTable saved = history();
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.cell(0, 0).text(), "1001");
    EXPECT_EQ(nextNumber(), "1002");
    // The one post comes from the first save; the failed one tells the list nothing.
    EXPECT_EQ(posted.count, 1);
}

TEST_F(PaycheckSaverTest, ACompanyFileLockedByAnotherProgramIsReportedAndNothingIsSaved)
{
    // entry() reads the working row from the database, so it runs before the second connection
    // takes the lock.
    const PaycheckSaver::Entry e = entry("2023-03-15", "1001");
    const ShortBusyTimeout shortWait;
    std::unique_ptr<SQLiteDatabase> other = openDatabase(path());
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(save(e));
    // The lock has to go before the checks below, which read the same file.
    other->execute(QStringLiteral("ROLLBACK"));

    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("locked"));
    EXPECT_EQ(history().rowCount(), 0);
    EXPECT_EQ(nextNumber(), "1001");
}

TEST_F(PaycheckSaverTest, MemoIsStoredWithoutQuotesAndAtMostTwoHundredFiftyCharacters)
{
    PaycheckSaver::Entry e = entry("2023-03-15", "1001");
    // This replaces the memo set by entry(). It has 13 characters plus 300, so 313 are cut to 250;
    // each quote becomes a space, which leaves two spaces before "bonus".
    e.texts.insert(QStringLiteral("txtMemo"), QStringLiteral("Bob's \"bonus\"") + QString(300, QLatin1Char('m')));
    ASSERT_TRUE(save(e));
    const QString memo = history().cell(0, 5).text();
    EXPECT_EQ(memo.size(), 250);
    EXPECT_TRUE(memo.startsWith("Bob s  bonus m"));
}

// One pay date and the way the save should react to it.
struct PayDay {
    const char *name;
    const char *paid;    // DateSubmitted
    const char *refusal; // the refusal's message, or nullptr when the save asks
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// PayDay; failures then show the name of the case.
void PrintTo(const PayDay &day, std::ostream *out)
{
    *out << day.name;
}

class PaycheckSaverPayYear : public PaycheckSaverTest, public ::testing::WithParamInterface<PayDay>
{ };

// The taxes come from the 2023 tables: a paycheck paid in another year is
// saved only when the user agrees; a year out of all reason is refused.
TEST_P(PaycheckSaverPayYear, APayDateOutsideTheTablesYearAsksAndAnUnlikelyOneIsRefused)
{
    PaycheckSaver::Entry e = entry("2023-03-15", "1050");
    // The period stays in March 2023, so the pay date alone decides the outcome.
    e.row[Row::DateSubmitted] = Cell(QLatin1String(GetParam().paid));
    EXPECT_FALSE(save(e)); // "Cancel"
    if (GetParam().refusal) {
        EXPECT_EQ(alerts.messages(), QStringList{QLatin1String(GetParam().refusal)});
        EXPECT_EQ(alerts.alerts()[0].informativeText,
                  "The pay date must be from 01/01/2000 to 12/31/2099. Please correct the date.");
        EXPECT_EQ(history().rowCount(), 0);
        return;
    }
    ASSERT_EQ(alerts.messages(),
              QStringList{"The pay date 03/14/2025 is not in 2023, the tax year of the tax tables."});
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Save Anyway"}));
    EXPECT_EQ(history().rowCount(), 0);

    // The same entry is saved again, this time with the second button, which shows that the
    // cancelled attempt left nothing that blocks it.
    alerts.answer(1);
    EXPECT_TRUE(save(e));
    EXPECT_EQ(history().rowCount(), 1);
}

// January 1, 2100 is the first day past the accepted range. An empty pay date is refused with the
// same message as one out of range.
INSTANTIATE_TEST_SUITE_P(PayDates, PaycheckSaverPayYear,
                         ::testing::Values(PayDay{"AnotherTaxYear", "2025-03-14 15:00:00", nullptr},
                                           PayDay{"Year1900", "1900-03-14 15:00:00", "Pay Date Error"},
                                           PayDay{"Year2100", "2100-01-01 15:00:00", "Pay Date Error"},
                                           PayDay{"NoDate", "", "Pay Date Error"}),
                         RowName());

} // namespace
