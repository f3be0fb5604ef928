#include "Form941Fixture.h"

#include "forms/941/Form941SavedLines.h"
#include "forms/941/windows/Form941LineEditor.h"
#include "forms/941/windows/Form941Scenes.h"
#include "support/DrivenWindows.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class Form941LineEditorTest : public Form941Fixture
{
protected:
    void SetUp() override
    {
        Form941Fixture::SetUp();
        register941Scenes();
        Form941SavedLines(*db).ensureRow(q2, "TX");
    }

    template <typename Editor> void open(const char *scene, const QString &quarter = "2")
    {
        runModalWindowAs<Editor>("Main", QLatin1String(scene), [&quarter](Editor &editor) {
            editor.strYear = "2023";
            editor.strQuarter = quarter;
        });
    }

    static QLineEdit *field(const QDialog &window, const char *outlet)
    {
        return window.findChild<QLineEdit *>(QLatin1String(outlet));
    }

    DrivenWindows windows;
};

TEST_F(Form941LineEditorTest, LineElevenLoadsTwoDecimalsAndStoresWhatIsTyped)
{
    run("UPDATE T117 SET i11a = 1500, i11b = ''");
    windows.drive("Id_Windows_941_Credit", [](QDialog &window) {
        EXPECT_EQ(field(window, "num_11a")->text(), "1500.00");
        EXPECT_EQ(field(window, "num_11b")->text(), "0.00");
        for (const char *reserved : {"num_11c", "num_11e", "num_11f"})
            EXPECT_FALSE(field(window, reserved)->isEnabled()) << reserved;
        typeInto(window, "num_11a", "12.5");
        field(window, "num_11b")->clear();
        clickOutlet(window, "btnSave");
        EXPECT_FALSE(window.isVisible());
    });
    open<Form941Item11>("Id_Windows_941_Credit");
    const DataTable saved = query("SELECT i11a, i11b FROM T117");
    EXPECT_EQ(saved.cell(0, 0).text(), "12.5");
    EXPECT_EQ(saved.cell(0, 1).text(), "");
}

TEST_F(Form941LineEditorTest, PartThreeKeepsItsFlagsAndTheDateAsTyped)
{
    windows.drive("Id_Windows_Part3", [](QDialog &window) {
        EXPECT_FALSE(field(window, "num_21")->isEnabled());
        EXPECT_FALSE(field(window, "num_22")->isEnabled());
        clickOutlet(window, "ck_17");
        typeInto(window, "num_171", "06");
        typeInto(window, "num_172", "30");
        typeInto(window, "num_173", "2023");
        typeInto(window, "num_23", "800");
        clickOutlet(window, "btnSave");
    });
    open<Form941Part3>("Id_Windows_Part3");
    const DataTable saved = query("SELECT i17, i171, i172, i173, i18, i23 FROM T117");
    EXPECT_EQ(saved.cell(0, 0).text(), "1");
    EXPECT_EQ(saved.cell(0, 1).text(), "06");
    EXPECT_EQ(saved.cell(0, 3).text(), "2023");
    EXPECT_EQ(saved.cell(0, 4).text(), "0");
    EXPECT_EQ(saved.cell(0, 5).text(), "800.0");

    windows.drive("Id_Windows_Part3", [](QDialog &window) {
        EXPECT_TRUE(window.findChild<QCheckBox *>("ck_17")->isChecked());
        EXPECT_EQ(field(window, "num_171")->text(), "06");
        EXPECT_EQ(field(window, "num_23")->text(), "800.00");
    });
    open<Form941Part3>("Id_Windows_Part3");
}

TEST_F(Form941LineEditorTest, SavingAQuarterWithoutItsRowSaysSoAndKeepsTheWindowOpen)
{
    bool stayedOpen = false;
    windows.drive("Id_Windows_941_Deposit", [&](QDialog &window) {
        typeInto(window, "num_13a", "100");
        clickOutlet(window, "btnSave");
        stayedOpen = window.isVisible();
        EXPECT_EQ(field(window, "num_13a")->text(), "100");
    });
    open<Form941Item13>("Id_Windows_941_Deposit", "3");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(alerts.messages(), QStringList{"Not saved"});
}

TEST_F(Form941LineEditorTest, CancelStoresNothingAndTheTotalOfLine13IsNeverWritten)
{
    windows.drive("Id_Windows_941_Deposit", [](QDialog &window) {
        field(window, "num_13g")->setText("999");
        typeInto(window, "num_13a", "100");
        clickOutlet(window, "btnCancel");
    });
    open<Form941Item13>("Id_Windows_941_Deposit");
    windows.drive("Id_Windows_941_Deposit", [](QDialog &window) {
        field(window, "num_13g")->setText("999");
        clickOutlet(window, "btnSave");
    });
    open<Form941Item13>("Id_Windows_941_Deposit");
    const DataTable saved = query("SELECT i13a, i13g FROM T117");
    EXPECT_EQ(FormCents::fromCell(saved.cell(0, 0)), 0);
    EXPECT_EQ(FormCents::fromCell(saved.cell(0, 1)), 0);
}

} // namespace
