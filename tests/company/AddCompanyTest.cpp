#include "SetupWindowFixture.h"

#include "company/windows/AddCompany.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AddCompanyTest : public SetupWindowFixture
{
protected:
    std::unique_ptr<AddCompany> open()
    {
        auto wizard = std::make_unique<AddCompany>();
        wizard->show();
        return wizard;
    }

    // The first page as a new user fills it: Acme Tools of Austin, Texas, paid biweekly by the pay date.
    static void fillFirstPage(const QWidget &wizard, const QString &name = QStringLiteral("Acme Tools"))
    {
        typeInto(wizard, "txtCompany", name);
        typeInto(wizard, "txtAddress1", "1 Main St");
        typeInto(wizard, "txtCity", "Austin");
        typeInto(wizard, "txtZip", "78701");
        typeInto(wizard, "txtTelephone", "512-555-0100");
        wizard.findChild<QComboBox *>("cboState")->setCurrentText("Texas");
        wizard.findChild<QComboBox *>("cboPayFreq")->setCurrentText("Biweekly");
        clickOutlet<QRadioButton>(wizard, "btnPayDate");
    }

    // The second page: SUTA 2.7 percent up to 9000, the FUTA rate left empty.
    static void fillSecondPage(const QWidget &wizard)
    {
        typeInto(wizard, "txtEIN", "12-3456789");
        typeInto(wizard, "txtStateUnemploymentTaxRate", "2.7");
        typeInto(wizard, "txtUmploymentWageLimit", "9000");
        wizard.findChild<QLineEdit *>("txtFederalUnemploymentRate")->clear();
    }

    static void click(const QWidget &wizard, const char *button)
    {
        clickOutlet<QPushButton>(wizard, QLatin1String(button));
    }

    QStringList companyFiles() const { return QDir(folder()).entryList({QStringLiteral("*.dat")}, QDir::Files); }

    PostCounter switched{Notifications::switchDB};
};

TEST_F(AddCompanyTest, SaveMakesTheCompanyFileWithEveryEntryAndSwitchesToIt)
{
    auto wizard = open();
    EXPECT_FALSE(wizard->findChild<QPushButton *>("backBtn")->isEnabled());
    EXPECT_FALSE(wizard->findChild<QPushButton *>("btnSave")->isEnabled());
    EXPECT_EQ(shownText(*wizard, "txtFederalUnemploymentRate"), "6");
    fillFirstPage(*wizard);
    click(*wizard, "forwardBtn");
    EXPECT_EQ(shownText(*wizard, "lbStateUnemploymentLimit"), "9000.0");
    fillSecondPage(*wizard);
    click(*wizard, "forwardBtn");
    EXPECT_FALSE(wizard->findChild<QPushButton *>("forwardBtn")->isEnabled());
    click(*wizard, "btnSave");

    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(switched.count, 1);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(CompanyConnections::fileName(), "Acme Tools.dat");
    EXPECT_EQ(Preferences().getValue("DefaultDatabase"), "Acme Tools.dat");
    EXPECT_TRUE(console.lines.contains("Acme Tools.dat"));
    const QString file = path(QStringLiteral("Acme Tools.dat"));
    const DataTable company = queryFile(file,
                                        QStringLiteral("SELECT State, S127, ExtraText3, S116, S117, ExtraText2, "
                                                       "EIN FROM T101"));
    const QStringList expected{"TX", "Biweekly", "DateSubmitted", "2.7", "9000.0", "0.0", "12-3456789"};
    for (int column = 0; column < int(expected.size()); ++column)
        EXPECT_EQ(company.cell(0, column).text(), expected[column]) << column;
    EXPECT_EQ(queryFile(file, QStringLiteral("SELECT Company3 FROM T100")).cell(0, 0).text(), "Austin, TX 78701");
}

TEST_F(AddCompanyTest, EachPageAsksForWhatItNeedsBeforeGoingOn)
{
    auto wizard = open();
    click(*wizard, "forwardBtn");
    ASSERT_EQ(alerts.messages(), QStringList{"Warning"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "Company Name, Address 1, City or Zip Code can't be empty.");
    fillFirstPage(*wizard);
    click(*wizard, "forwardBtn");
    wizard->findChild<QLineEdit *>("txtEIN")->clear();
    click(*wizard, "forwardBtn");
    ASSERT_EQ(alerts.messages().size(), 2);
    EXPECT_EQ(alerts.alerts()[1].informativeText, "The company EIN can't be empty!");
    typeInto(*wizard, "txtEIN", "12-3456789");
    pasteInto(*wizard, "txtStateUnemploymentTaxRate", "-5");
    click(*wizard, "forwardBtn");
    ASSERT_EQ(alerts.messages().size(), 3);
    EXPECT_EQ(alerts.messages()[2], "Invalid Entry");
    EXPECT_TRUE(wizard->findChild<QPushButton *>("forwardBtn")->isEnabled());

    // Back to the first page and another state: the second page shows that state's limit.
    click(*wizard, "backBtn");
    wizard->findChild<QComboBox *>("cboState")->setCurrentText("Oregon");
    click(*wizard, "forwardBtn");
    EXPECT_EQ(shownText(*wizard, "lbStateUnemploymentLimit"), "50900.0");
    EXPECT_EQ(shownText(*wizard, "txtEIN"), "12-3456789");
}

TEST_F(AddCompanyTest, AFieldMarkedByARefusedForwardLosesTheMarkAtItsNextEdit)
{
    const auto marked = [](const QWidget &wizard, const char *outlet) {
        return wizard.findChild<QLineEdit *>(QLatin1String(outlet))
            ->styleSheet()
            .contains(QStringLiteral("background"));
    };
    auto wizard = open();
    fillFirstPage(*wizard);
    click(*wizard, "forwardBtn");
    fillSecondPage(*wizard);
    wizard->findChild<QLineEdit *>("txtEIN")->clear();
    click(*wizard, "forwardBtn");
    ASSERT_EQ(alerts.messages(), QStringList{"Warning"});
    EXPECT_TRUE(marked(*wizard, "txtEIN"));

    auto *ein = wizard->findChild<QLineEdit *>("txtEIN");
    ein->setFocus();
    QTest::keyClick(ein, Qt::Key_1);
    EXPECT_FALSE(marked(*wizard, "txtEIN"));

    // The next refusal marks the next field, which loses its mark at its own next edit.
    typeInto(*wizard, "txtEIN", "12-3456789");
    pasteInto(*wizard, "txtStateUnemploymentTaxRate", "-5");
    click(*wizard, "forwardBtn");
    ASSERT_EQ(alerts.messages().size(), 2);
    EXPECT_TRUE(marked(*wizard, "txtStateUnemploymentTaxRate"));
    EXPECT_FALSE(marked(*wizard, "txtEIN"));
    auto *rate = wizard->findChild<QLineEdit *>("txtStateUnemploymentTaxRate");
    rate->setFocus();
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("2.7"));
    EXPECT_FALSE(marked(*wizard, "txtStateUnemploymentTaxRate"));
}

TEST_F(AddCompanyTest, ARefusedNameCreatesNothingAndKeepsTheWizardOpenWithItsEntries)
{
    addCompanyFile(QStringLiteral("Old Shop.dat"));
    const std::pair<const char *, const char *> cases[] = {
        {"A&B", "No special characters allowed in account name"},
        {"Old Shop", "Account already exists"},
        {"   ", "Account name cannot be blank"},
    };
    for (const auto &[name, message] : cases) {
        alerts.clear();
        auto wizard = open();
        fillFirstPage(*wizard, QLatin1String(name));
        click(*wizard, "forwardBtn");
        fillSecondPage(*wizard);
        click(*wizard, "forwardBtn");
        click(*wizard, "btnSave");
        ASSERT_EQ(alerts.messages(), QStringList{QLatin1String(message)}) << name;
        EXPECT_TRUE(wizard->isVisible()) << name;
        EXPECT_EQ(wizard->currentIndex, 0) << name;
        EXPECT_EQ(shownText(*wizard, "txtCity"), "Austin");
        EXPECT_EQ(shownText(*wizard, "txtStateUnemploymentTaxRate"), "2.7");
        EXPECT_EQ(companyFiles(), (QStringList{"Company.dat", "Old Shop.dat"})) << name;
        EXPECT_EQ(switched.count, 0);
    }
}

TEST_F(AddCompanyTest, AFailedRowWriteLeavesNoFileTheSettingsAndTheOldCompany)
{
    const QByteArray settings = readFile(Preferences::settingsFilePath());
    failNewCompanyFilesAt(QStringLiteral("T100"), QStringLiteral("Company1"));
    auto wizard = open();
    fillFirstPage(*wizard);
    click(*wizard, "forwardBtn");
    fillSecondPage(*wizard);
    click(*wizard, "forwardBtn");
    click(*wizard, "btnSave");

    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("injected failure"));
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(switched.count, 0);
    EXPECT_EQ(companyFiles(), QStringList{"Company.dat"});
    EXPECT_EQ(readFile(Preferences::settingsFilePath()), settings);
    EXPECT_EQ(CompanyConnections::fileName(), "Company.dat");
}

TEST_F(AddCompanyTest, CloseAndEscapeAskFirstAndDontSaveWritesNothing)
{
    auto wizard = open();
    fillFirstPage(*wizard);
    click(*wizard, "btnClose");
    ASSERT_EQ(alerts.messages(), QStringList{"Are you sure you want to close without saving?"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "Clicking \"Don't Save\" will cause the currently inputted data to be lost.");
    EXPECT_EQ(alerts.alerts()[0].buttons, (QStringList{"Cancel", "Don't Save"}));
    EXPECT_TRUE(wizard->isVisible());
    QTest::keyClick(wizard.get(), Qt::Key_Escape); // Escape asks the same
    EXPECT_EQ(alerts.messages().size(), 2);
    EXPECT_TRUE(wizard->isVisible());
    alerts.answer(1);
    click(*wizard, "btnClose");
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(companyFiles(), QStringList{"Company.dat"});
}

} // namespace
