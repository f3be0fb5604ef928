#include "employees/windows/EmployeePage2.h"
#include "support/CompanyFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class EmployeePage2Test : public CompanyFixture
{ };

TEST_F(EmployeePage2Test, RowsAndCaptionsFollowTheCompanysWageKindsAndDeductions)
{
    run("UPDATE T201 SET Enabled = 0 WHERE ID = 3");
    run("UPDATE T102 SET Enabled = 1, PctofIncome = 1, Description = 'Retirement savings plan of the company' WHERE ID "
        "= 5");
    run("UPDATE T102 SET Enabled = 1, PctofIncome = 0 WHERE ID = 1");
    run("UPDATE T102 SET Enabled = 0, PctofIncome = 1 WHERE ID = 2");
    const EmployeePage2 page;

    EXPECT_TRUE(page.lbSick->isHidden());
    EXPECT_TRUE(page.txtSick->isHidden());
    EXPECT_FALSE(page.lbOT->isHidden());
    EXPECT_EQ(page.lbOT->text(), "Overtime: $");
    EXPECT_FALSE(page.txtPayHourly->isHidden());

    const EmployeePage2::DeductionRow &fifth = page.deductions[4];
    EXPECT_EQ(fifth.caption->text(), "Retirement savings plan of the company");
    EXPECT_FALSE(fifth.caption->isHidden());
    EXPECT_FALSE(fifth.amount->isHidden());
    EXPECT_TRUE(fifth.dollar->isHidden());
    EXPECT_FALSE(fifth.percent->isHidden());
    EXPECT_FALSE(page.deductions[0].dollar->isHidden());
    EXPECT_TRUE(page.deductions[0].percent->isHidden());
    const EmployeePage2::DeductionRow &second = page.deductions[1];
    EXPECT_TRUE(second.caption->isHidden() && second.amount->isHidden() && second.dollar->isHidden()
                && second.percent->isHidden());
}

TEST_F(EmployeePage2Test, ANewEmployeeStartsHourlyWithZerosAndTheSalaryFollowsItsBox)
{
    EmployeePage2 page;
    page.show();
    for (const QLineEdit *field : page.findChildren<QLineEdit *>())
        EXPECT_EQ(field->text(), "0") << field->objectName().toStdString();
    EXPECT_FALSE(page.ckStatutory->isChecked() || page.ckRetirement->isChecked() || page.ckThirdPart->isChecked());
    EXPECT_FALSE(page.txtSalaryAnnual->isEnabled());

    page.chkSalary->click();
    EXPECT_TRUE(page.txtSalaryAnnual->isEnabled() && page.lbYearlySalary->isEnabled()
                && page.btnHelpSalary->isEnabled());
    typeInto(page, "txtSalaryAnnual", "24000");
    page.chkSalary->click();
    EXPECT_FALSE(page.txtSalaryAnnual->isEnabled());
    EXPECT_EQ(page.txtSalaryAnnual->text(), "24000");
}

// Tab reads the rates row by row: a row's help button before the next row's field.
TEST_F(EmployeePage2Test, TabTakesEachHelpButtonBesideItsRow)
{
    EmployeePage2 page;
    page.show();
    page.chkSalary->click();
    QApplication::setActiveWindow(&page);
    const QStringList expected{"txtSalaryAnnual", "btnHelpSalary", "txtPayHourly", "btnHelpRates", "txtOvertime"};
    page.chkSalary->setFocus();
    QStringList reached;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

TEST_F(EmployeePage2Test, TheHelpButtonsExplainThePage)
{
    EmployeePage2 page;
    page.chkSalary->click();
    for (const char *button : {"btnHelpRates", "btnHelpSalary", "btnHelpDeductions"})
        clickOutlet<QPushButton>(page, QLatin1String(button));
    EXPECT_EQ(alerts.messages(), (QStringList{"Payment Setup Help", "Yearly Salary Help", "Deduction Help"}));
}

} // namespace
