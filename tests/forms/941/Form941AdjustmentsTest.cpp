#include "Form941Fixture.h"

#include "forms/941/windows/Form941Adjustments.h"
#include "forms/941/windows/Form941Scenes.h"
#include "support/DrivenWindows.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class Form941AdjustmentsTest : public Form941Fixture
{
protected:
    void SetUp() override
    {
        Form941Fixture::SetUp();
        register941Scenes();
    }

    void store(const QString &date, const QString &code, const QString &month, const QString &amount) const
    {
        run("INSERT INTO T118 (F4001, F4002, F4003, F4004, F4005, F4006) VALUES (?, ?, 'entered', '2023', ?, ?)",
            {date, code, month, amount});
    }

    // Runs the adjustments window of the second quarter of 2023.
    void openSecondQuarter()
    {
        runModalWindowAs<Form941Adjustments>("Main", "Id_Windows_941Adjustments", [](Form941Adjustments &window) {
            window.currentYear = 2023;
            window.FirstMonth = 4;
            window.SecondMonth = 5;
            window.ThirdMonth = 6;
        });
    }

    static QTableWidget *list(const QDialog &window) { return window.findChild<QTableWidget *>("adjustment"); }
    DrivenWindows windows;
};

TEST_F(Form941AdjustmentsTest, ListsTheQuartersRowsWithTheTotalsOfEachLine)
{
    store("4/3/2023", "7a", "4", "0.02");
    store("5/10/2023", "7b_SickPay", "5", "15.25");
    store("6/1/2023", "7c_Tips", "6", "12.50");
    store("7/2/2023", "7b", "6", "99.00"); // listed, dated outside: no total
    store("8/2/2023", "7b", "8", "99.00"); // another quarter: not listed
    windows.drive("Id_Windows_941Adjustments", [](QDialog &window) {
        ASSERT_EQ(list(window)->rowCount(), 4);
        EXPECT_EQ(list(window)->item(1, 0)->text(), "entered");
        EXPECT_EQ(list(window)->item(1, 1)->text(), "5/10/2023");
        EXPECT_EQ(list(window)->item(1, 2)->text(), "15.25");
        EXPECT_EQ(shownText(window, "numericTextBox_7aTotal"), "0.02");
        EXPECT_EQ(shownText(window, "numericTextBox_7bTotal"), "15.25");
        EXPECT_EQ(shownText(window, "numericTextBox_7cTotal"), "12.50");
    });
    openSecondQuarter();
}

TEST_F(Form941AdjustmentsTest, DeleteIsOffWithoutASelectionAndRemovesTheSelectedRow)
{
    store("5/10/2023", "7b", "5", "15.00");
    store("5/11/2023", "7c", "5", "4.00");
    windows.drive("Id_Windows_941Adjustments", [](QDialog &window) {
        auto *deleteButton = window.findChild<QPushButton *>("btnDelete");
        EXPECT_FALSE(deleteButton->isEnabled());
        list(window)->selectRow(1);
        EXPECT_TRUE(deleteButton->isEnabled());
        clickOutlet(window, "btnDelete");
        ASSERT_EQ(list(window)->rowCount(), 1);
        EXPECT_EQ(list(window)->item(0, 1)->text(), "5/10/2023");
        EXPECT_EQ(shownText(window, "numericTextBox_7cTotal"), "0.00");
        EXPECT_FALSE(deleteButton->isEnabled());
    });
    openSecondQuarter();
    EXPECT_EQ(query("SELECT F4002 FROM T118").cell(0, 0).text(), "7b");
}

TEST_F(Form941AdjustmentsTest, AnAdjustmentDatedOutsideTheQuarterIsRefusedAndTheWindowStaysOpen)
{
    bool stayedOpen = false;
    windows.drive("Id_Windows_Add941Adjustment", [&](QDialog &window) {
        EXPECT_EQ(window.findChild<QDateEdit *>("dateTimePicker_AdjustmentDate")->date(), QDate(2023, 6, 30));
        window.findChild<QDateEdit *>("dateTimePicker_AdjustmentDate")->setDate({2023, 7, 1});
        typeInto(window, "numericTextBox_AdjustmentValue", "5");
        clickOutlet(window, "btnAdd");
        stayedOpen = window.isVisible();
    });
    windows.drive("Id_Windows_941Adjustments", [](QDialog &window) { clickOutlet(window, "btnAdd"); });
    openSecondQuarter();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(alerts.messages(), QStringList{"Date outside the quarter"});
    EXPECT_EQ(count("T118"), 0);
}

TEST_F(Form941AdjustmentsTest, CancelStoresNothing)
{
    windows.drive("Id_Windows_Add941Adjustment", [](QDialog &window) {
        typeInto(window, "numericTextBox_AdjustmentValue", "5");
        clickOutlet(window, "btnCancel");
    });
    windows.drive("Id_Windows_941Adjustments", [](QDialog &window) { clickOutlet(window, "btnAdd"); });
    openSecondQuarter();
    EXPECT_EQ(count("T118"), 0);
}

} // namespace
