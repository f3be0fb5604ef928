/*
 * Checks the company page against a real company row: what it shows, what it writes, and when it
 * refuses. Each test prepares T101 with SQL, opens the page, works its controls as a user would,
 * and then compares the page, the recorded alerts and the stored cells. The row must be prepared
 * before the page opens, because later changes reach the page through a notification. Two tests go
 * on into the date basis and paid preparer windows opened from the page.
 */
#include "SetupWindowFixture.h"

#include "company/windows/CompanySetupViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/Preferences.h"
#include "widgets/InvalidFieldColor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CompanySetupViewControllerTest : public SetupWindowFixture
{
protected:
    void SetUp() override
    {
        SetupWindowFixture::SetUp();
        // The doubled quote is SQL's way of writing one apostrophe, so the stored name is Acme's
        // Tools. Tests that need another starting row change it after this and before open().
        run(QStringLiteral("UPDATE T101 SET CompanyName = 'Acme''s Tools', Address1 = '1 Main St', City = 'Austin', "
                           "State = 'TX', ZipCode = '78701', S127 = 'Semimonthly', ExtraText3 = 'DateSubmitted', "
                           "EIN = '12-3456789'"));
    }

    // The caller owns the page, and it closes with the test. It is shown because the tests click
    // and type in it.
    std::unique_ptr<CompanySetupViewController> open()
    {
        auto page = std::make_unique<CompanySetupViewController>();
        page->show();
        return page;
    }

    static void save(const QWidget &page) { clickOutlet<QPushButton>(page, QStringLiteral("btnUpdate")); }
};

TEST_F(CompanySetupViewControllerTest, ThePageShowsTheCompanyAndSavesTheStateAsItsCode)
{
    // The apostrophe appears as a blank, the code TX as Texas, and Semimonthly as the fourth of
    // five pay frequencies, index 3.
    auto page = open();
    EXPECT_EQ(shownText(*page, "txtCompany"), "Acme s Tools");
    EXPECT_EQ(shownText(*page, "cboState"), "Texas");
    EXPECT_EQ(page->findChild<QComboBox *>("cboPayFreq")->currentIndex(), 3);
    EXPECT_EQ(page->findChild<QComboBox *>("cboPayFreq")->count(), 5);
    EXPECT_EQ(shownText(*page, "lbReportPeriod"), "Calculate pay check based on Pay Check Date");

    page->findChild<QComboBox *>("cboState")->setCurrentText("Oregon");
    // Both quotes are replaced one for one by blanks, so the stored name has two blanks before Pro
    // and one after it.
    typeInto(*page, "txtTradeName", "Acme \"Pro\"");
    save(*page);
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The company setting is saved!");
    EXPECT_EQ(companyCell("State"), "OR");
    EXPECT_EQ(companyCell("TradeName"), "Acme  Pro ");
    // None of these three was touched by the user, so the save has to leave them as SetUp() stored
    // them.
    EXPECT_EQ(companyCell("S127"), "Semimonthly");
    EXPECT_EQ(companyCell("EIN"), "12-3456789");
    EXPECT_EQ(companyCell("ExtraText3"), "DateSubmitted");
}

TEST_F(CompanySetupViewControllerTest, AStoredStateOfNoKnownCodeShowsNoStateAndIsNotSavedUntilOneIsChosen)
{
    // The template's company has no state.
    run(QStringLiteral("UPDATE T101 SET State = ''"));
    auto page = open();
    auto *states = page->findChild<QComboBox *>("cboState");
    // An index of -1 is Qt's sign for no selection. The count checked next shows that the list
    // itself was filled, so the user still has something to choose from.
    EXPECT_EQ(states->currentIndex(), -1);
    EXPECT_GT(states->count(), 50);

    save(*page);
    // Asserted rather than expected, because the next line indexes the first alert and must not
    // run on an empty list.
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Please choose the company's state.");
    EXPECT_EQ(states->styleSheet(), QStringLiteral("background-color: %1;").arg(invalidFieldColor().name()));
    EXPECT_EQ(companyCell("State"), "");

    states->setCurrentText("Texas");
    save(*page);
    EXPECT_EQ(companyCell("State"), "TX");
    // The colour set by the refused save goes away once a save with a valid state succeeds.
    EXPECT_EQ(states->styleSheet(), QString());
}

TEST_F(CompanySetupViewControllerTest, RequiredFieldsAreAskedAndAFailedSaveKeepsTheEntries)
{
    auto page = open();
    auto *city = page->findChild<QLineEdit *>("txtCity");
    // Emptied with real key events, as a user would do it. The check comes before any write, so
    // the stored city is still Austin afterwards.
    city->selectAll();
    QTest::keyClick(city, Qt::Key_Backspace);
    save(*page);
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The company name, address, city and zip can't be empty!");
    EXPECT_EQ(companyCell("City"), "Austin");

    alerts.clear();
    // From here an update of CompanyName fails in the database. The entries themselves are valid
    // again, so this second failure comes from the write and its text must reach the alert.
    failUpdatesOf(QStringLiteral("T101"), QStringLiteral("CompanyName"));
    typeInto(*page, "txtCity", "Dallas");
    save(*page);
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("injected failure"));
    // The page keeps Dallas so the user can try again, while the row still holds Austin.
    EXPECT_EQ(shownText(*page, "txtCity"), "Dallas");
    EXPECT_EQ(companyCell("City"), "Austin");
}

TEST_F(CompanySetupViewControllerTest, RefreshReplacesEveryFieldAndTheDateBasisNoticeOnlyTheSentence)
{
    auto page = open();
    typeInto(*page, "txtCity", "Unsaved");
    // The row changes behind the page's back in two places, and the notice that follows may renew
    // just the date sentence. A reload of the whole page would lose the unsaved city and show
    // Renamed too early.
    run(QStringLiteral("UPDATE T101 SET ExtraText3 = 'DateEndPeriod', CompanyName = 'Renamed'"));
    NotificationCenter::defaultCenter().post(Notifications::companySetupRefresh);
    EXPECT_EQ(shownText(*page, "lbReportPeriod"), "Calculate pay check based on Pay Period Ending Date");
    EXPECT_EQ(shownText(*page, "txtCity"), "Unsaved");
    EXPECT_EQ(shownText(*page, "txtCompany"), "Acme s Tools");

    // The general refresh does reload the fields: the typed city is dropped for the stored Austin.
    NotificationCenter::defaultCenter().post(Notifications::refresh);
    EXPECT_EQ(shownText(*page, "txtCity"), "Austin");
    EXPECT_EQ(shownText(*page, "txtCompany"), "Renamed");
}

TEST_F(CompanySetupViewControllerTest, ACompanyThatCannotBeReadIsSaidOnThePageAndTakesNoEntries)
{
    // With no row to read, the problem is written on the page itself and no alert appears. Saving
    // is disabled, so empty fields can't be written as if they were the company's.
    run(QStringLiteral("DELETE FROM T101"));
    auto page = open();
    EXPECT_TRUE(shownText(*page, "lbLoadProblem").contains("no company row"));
    EXPECT_FALSE(page->findChild<QPushButton *>("btnUpdate")->isEnabled());
    EXPECT_TRUE(alerts.messages().isEmpty());
}

TEST_F(CompanySetupViewControllerTest, ChangeOpensTheDateBasisWindowWhoseSaveRenewsTheSentence)
{
    DrivenWindows windows;
    windows.drive([](QDialog &window) {
        // The window opens on the stored basis: DateSubmitted from SetUp() selects the pay check
        // date.
        EXPECT_TRUE(isOn(window, "rdPayCheckDate"));
        clickOutlet(window, "rdPayEndingDate");
        clickOutlet<QPushButton>(window, "btnSave");
    });
    auto page = open();
    clickOutlet(*page, "lbChange");
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Windows_ReportDate"});
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The report period is saved!");
    EXPECT_EQ(companyCell("ExtraText3"), "DateEndPeriod");
    // The sentence changes on the page that is already open, without it being opened again.
    EXPECT_EQ(shownText(*page, "lbReportPeriod"), "Calculate pay check based on Pay Period Ending Date");
}

TEST_F(CompanySetupViewControllerTest, ThePaidPreparerOpensFromTheCompanyPageAndItsSaveKeepsThePage)
{
    DrivenWindows windows;
    windows.drive([](QDialog &window) {
        typeInto(window, "txtPName", "Dana Reyes");
        typeInto(window, "txtPTIN", "P01234567");
        clickOutlet<QPushButton>(window, "btnSave");
    });
    auto page = open();
    // Typed before the window opens, so a reload of the page after the preparer's save would show
    // up as Austin at the end.
    typeInto(*page, "txtCity", "Round Rock");
    EXPECT_EQ(shownText(*page, "lbPreparer"), "Paid Preparer");
    clickOutlet(*page, "lbPreparer");
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Windows_Preparer"});
    // The preparer is read from Preferences and not from the company row, through a newly made
    // object rather than one the page holds.
    EXPECT_EQ(Preferences().getValue("PName"), "Dana Reyes");
    EXPECT_EQ(Preferences().getValue("PTIN"), "P01234567");
    // The page keeps what was typed and not yet saved.
    EXPECT_EQ(shownText(*page, "txtCity"), "Round Rock");
}

} // namespace
