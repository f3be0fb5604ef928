/*
 * Drives the manual payroll window through its widgets and then checks both the alerts it raised
 * and the rows that ended up in T105. Each test opens a window with open(), types into fields
 * found by object name, clicks the save button and reads the result back with manualRows(). The
 * alerts and the database are shared through the fixture, so they carry over between windows and
 * saves within one test. Covered are insert then update, range limits, cents, a failed save, the
 * prompt on closing and accessible names.
 */
#include "paycheck/windows/ManualInput.h"
#include "support/CompanyFixture.h"
#include "support/TestEnvironment.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ManualInputTest : public CompanyFixture
{
protected:
    // The base set-up has to run first, because addEmployee needs the company it prepares. The
    // tests count on the default employee being Ann Baker with SSN 111-11-1111, the number open()
    // uses.
    void SetUp() override
    {
        CompanyFixture::SetUp();
        addEmployee({});
    }

    // SSN, mode and name are plain members set after construction, so they must be in place before
    // show(); the tests read filled-in widgets straight afterwards. The caller owns the window,
    // and an edit window gets no name.
    static std::unique_ptr<ManualInput> open(bool adding)
    {
        auto window = std::make_unique<ManualInput>();
        window->SSN = QStringLiteral("111-11-1111");
        window->blnAdd = adding;
        window->name = adding ? QStringLiteral("Ann Baker") : QString();
        window->show();
        return window;
    }

    static void type(ManualInput &window, const char *name, const QString &typed)
    {
        typeInto(window, QLatin1String(name), typed);
    }

    static void save(ManualInput &window)
    {
        QTest::mouseClick(window.findChild<QPushButton *>("btnSave"), Qt::LeftButton);
    }

    // Tests address the columns by position: 0 is the regular pay, 1 the gross, 2 the net and 3
    // the end of the period. There is no filter on the employee, so a row count of 1 holds only
    // while a single employee has manual entries.
    DataTable manualRows() const
    {
        return query(QStringLiteral("SELECT S105, S118, S122, DateEndPeriod FROM T105 WHERE S127 = 'Manual'"));
    }
};

TEST_F(ManualInputTest, ANewEntryIsSavedOnceAndEveryLaterSaveUpdatesIt)
{
    auto window = open(true);
    // The label is expected with two spaces while open() passes a name with one, so it is not a
    // plain copy of that member.
    EXPECT_EQ(window->findChild<QLabel *>("lbEmployeeName")->text(), "Ann  Baker");
    EXPECT_TRUE(window->findChild<QLabel *>("lbRegularHourly")->isVisibleTo(window.get()));
    EXPECT_EQ(window->findChild<QLabel *>("lbRegularHourly")->text(), "Regular");

    type(*window, "txtPayRegular", "1000");
    type(*window, "txtSSTax", "62");
    save(*window);
    type(*window, "txtPayRegular", "1500");
    save(*window);

    EXPECT_EQ(alerts.messages(), (QStringList{"Saved!", "Saved!"}));
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The manual payroll data is saved.");
    // One row after two saves shows that the second updated the first. The net follows the new pay
    // while keeping the tax typed earlier: 1500 - 62 = 1438.
    const DataTable rows = manualRows();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.cell(0, 0).text(), "1500.0");
    EXPECT_EQ(rows.cell(0, 1).text(), "1500.0");
    EXPECT_EQ(rows.cell(0, 2).text(), "1438.0");
    EXPECT_EQ(rows.cell(0, 3).text(), "2023-03-15 15:20:31");

    // A second window in edit mode shows that the figures and the end date are read back from the
    // database.
    auto again = open(false);
    EXPECT_EQ(again->findChild<QLineEdit *>("txtPayRegular")->text(), "1500.0");
    EXPECT_EQ(again->findChild<QDateTimeEdit *>("dtpEndDate")->dateTime(),
              QDateTime(QDate(2023, 3, 15), QTime(15, 20, 31)));
}

// The totals of the year take up to 99,999,999.99; a rate stays a figure of one
// paycheck, up to 999,999.99.
TEST_F(ManualInputTest, YearToDateTotalsAreBoundedAsFiguresOfTheYear)
{
    auto window = open(true);
    type(*window, "txtPayRegular", "1250000");
    type(*window, "txtGrossTaxableIncome", "1250000");
    save(*window);
    ASSERT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(manualRows().cell(0, 0).text(), "1250000.0");

    // Alerts pile up until cleared, and the assertions compare the whole list.
    alerts.clear();
    type(*window, "txtPayRegular", "100000000");
    save(*window);
    ASSERT_EQ(alerts.messages(), QStringList{"Invalid Entry"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("from 0 to 99999999.99."));

    alerts.clear();
    // The regular pay goes back in range so that the hourly rate, at 1000000, is the one figure
    // that can be refused.
    type(*window, "txtPayRegular", "1250000");
    type(*window, "txtPayHourly", "1000000");
    save(*window);
    ASSERT_EQ(alerts.messages(), QStringList{"Invalid Entry"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("from 0 to 999999.99."));
    EXPECT_EQ(manualRows().cell(0, 0).text(), "1250000.0");
}

// The totals are stored to the cent as their shortest decimal, at any size the
// fields take: 2036.4, not the 2036.3999 of single precision.
TEST_F(ManualInputTest, TotalsAreStoredToTheCent)
{
    struct Case {
        const char *label, *regular, *federal, *socialSecurity, *medicare, *gross, *net;
    };
    const Case cases[] = {
        {"tenths", "2400", "180", "148.8", "34.8", "2400.0", "2036.4"},
        {"above 131,072", "310833.33", "74321.07", "9932.40", "6858.58", "310833.33", "219721.28"},
        {"the largest year", "99999999.99", "0.01", "0", "0", "99999999.99", "99999999.98"},
    };
    // One window serves all cases, so the first save inserts and the others update the same row.
    // Each case types all four fields, otherwise an amount from the case before would stay in the
    // net.
    auto window = open(true);
    for (const Case &c : cases) {
        type(*window, "txtPayRegular", QLatin1String(c.regular));
        type(*window, "txtIncomeTax", QLatin1String(c.federal));
        type(*window, "txtSSTax", QLatin1String(c.socialSecurity));
        type(*window, "txtMedicareTax", QLatin1String(c.medicare));
        save(*window);
        const DataTable rows = manualRows();
        ASSERT_EQ(rows.rowCount(), 1) << c.label;
        EXPECT_EQ(rows.cell(0, 1).text(), QLatin1String(c.gross)) << c.label;
        EXPECT_EQ(rows.cell(0, 2).text(), QLatin1String(c.net)) << c.label;
    }
}

TEST_F(ManualInputTest, ASaveThatFindsNoManualRowSaysItFailed)
{
    auto window = open(true);
    // The delete comes after the window has opened, so the save itself is what meets the empty
    // T107. It must report failure and leave T105 without a manual row.
    run(QStringLiteral("DELETE FROM T107"));
    save(*window);
    EXPECT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_EQ(manualRows().rowCount(), 0);
}

TEST_F(ManualInputTest, ClosingAsksOnlyWhenSomethingTypedIsNotSaved)
{
    auto untouched = open(true);
    QTest::keyClick(untouched.get(), Qt::Key_Escape);
    EXPECT_FALSE(untouched->isVisible());
    EXPECT_TRUE(alerts.messages().isEmpty());

    auto typed = open(true);
    type(*typed, "txtPayRegular", "1000");
    typed->close(); // "Cancel"
    EXPECT_EQ(alerts.messages(), QStringList{"Are you sure you want to close without saving?"});
    EXPECT_TRUE(typed->isVisible());
    // The refused close left the window open with its text, and once that is saved Escape closes
    // it without a question.
    save(*typed);
    QTest::keyClick(typed.get(), Qt::Key_Escape);
    EXPECT_FALSE(typed->isVisible());
}

TEST_F(ManualInputTest, AScreenReaderCanNameEveryControl)
{
    auto window = open(true);
    EXPECT_EQ(controlsWithoutAccessibleName(*window), "");
    EXPECT_EQ(window->findChild<QLineEdit *>("txtPayRegular")->accessibleName(), "Regular Amount");
}

} // namespace
