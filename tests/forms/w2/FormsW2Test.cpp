#include "WageStatementFixture.h"

#include "forms/w2/W2Pages.h"
#include "forms/w2/windows/FormsW2.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

// What a screen reader reads for the control.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

class FormsW2Test : public WageStatementFixture
{
protected:
    // Prints the shown employee's W-2 on the chosen paper and copy; the PDF's text.
    static QString print(FormsW2 &window, const char *file, bool preprinted, const QString &copy = {}, int sheets = 1)
    {
        window.findChild<QRadioButton *>(preprinted ? "radioButton_Preformatted" : "radioButton_Blank")->click();
        if (!copy.isEmpty())
            window.findChild<QComboBox *>("cb_BCT")->setCurrentText(copy);
        PrintToPdf pdf(testOutputPath(QLatin1String(file)));
        clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
        EXPECT_EQ(pdfPageCount(pdf.path()), sheets) << file;
        EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(612, 792)) << file;
        renderPdfPages(pdf.path());
        return pdfText(pdf.path());
    }

    TemporaryHome home;
    RecordedAlerts alerts;
};

} // namespace

TEST_F(FormsW2Test, OpensOnTheFirstEmployeeAndTheDefaultPaper)
{
    company.db().execute(QStringLiteral("DELETE FROM T116"));
    FormsW2 window;
    auto *employees = window.findChild<QComboBox *>("cboEmployee");
    ASSERT_EQ(employees->count(), 2);
    EXPECT_EQ(employees->itemText(0), "Ann Able (111-11-1111)");
    EXPECT_EQ(shownText(window, "ntb_WAGES"), "210000.00");
    EXPECT_TRUE(window.findChild<QRadioButton *>("radioButton_Blank")->isChecked());
    EXPECT_EQ(window.findChild<QComboBox *>("cb_BCT")->currentText(), "Copy B-Employee Federal");
    EXPECT_FALSE(window.findChild<QLineEdit *>("ntb_HOV")->isEnabled());
    EXPECT_FALSE(window.findChild<QLineEdit *>("CompanyName")->isEnabled());
    EXPECT_TRUE(window.findChild<QPushButton *>("btnPrint")->isEnabled());
}

TEST_F(FormsW2Test, AnEmployeeWithoutPaychecksHasNothingToPrint)
{
    company.db().execute(
        QStringLiteral("INSERT INTO T103 (SSN, FName, LName) VALUES ('333-33-3333', 'Aaron', 'Unpaid')"));
    FormsW2 window;
    EXPECT_EQ(window.findChild<QComboBox *>("cboEmployee")->currentText(), "Aaron Unpaid (333-33-3333)");
    EXPECT_FALSE(window.findChild<QPushButton *>("btnPrint")->isEnabled());
}

// As a user does it: an employee's W-2, with box 12 codes, box 14 lines and the
// box 13 marks entered in the window, printed on blank paper, four-up and on
// pre-printed forms.
TEST_F(FormsW2Test, PrintsOnTheThreePapers)
{
    FormsW2 window;
    for (const auto &[outlet, entry] :
         {std::pair{"tb_CA", "DD"}, std::pair{"ntb_AA", "1234.56"}, std::pair{"tb_CB", "W"}, std::pair{"ntb_AB", "300"},
          std::pair{"Other141Txt", "Union dues"}, std::pair{"Other141", "120"},
          std::pair{"Other142Txt", "Uniforms and more"}, std::pair{"Other142", "75.5"}, std::pair{"State2", "CA"},
          std::pair{"nb_SW2", "1000"}, std::pair{"nb_SIT2", "50"}, std::pair{"nb_LW1", "200000"},
          std::pair{"nb_LIT1", "2100"}, std::pair{"nb_LN1", "AUSTIN"}, std::pair{"nb_LW2", "1000"},
          std::pair{"nb_LIT2", "10"}, std::pair{"nb_LN2", "TRAVIS"}})
        window.findChild<QLineEdit *>(QLatin1String(outlet))->setText(QLatin1String(entry));
    for (const char *mark : {"ck_SE", "ck_TPSP"})
        window.findChild<QCheckBox *>(QLatin1String(mark))->setChecked(true);
    const QString blank = print(window, "w2-blank.pdf", false);
    EXPECT_TRUE(blank.contains("210000.00"));
    EXPECT_TRUE(blank.contains("111-11-1111"));
    EXPECT_TRUE(blank.contains("Copy B-To Be Filed With Employee's FEDERAL Tax Return."));
    EXPECT_TRUE(blank.contains("1234.56"));
    EXPECT_TRUE(blank.contains("Union dues 120.00"));
    EXPECT_TRUE(blank.contains("Uniforms and 75.50"));

    const QString fourUp = print(window, "w2-four-up.pdf", false, QStringLiteral("Copies in one page (4-up format)"));
    EXPECT_EQ(fourUp.count("Form W-2 Wage and Tax Statement"), 4);
    EXPECT_EQ(fourUp.count("210000.00"), 12); // boxes 1, 5 and 16 of each copy
    EXPECT_TRUE(fourUp.contains("penalty/other sanction may be imposed"));

    const QString preprinted = print(window, "w2-preprinted.pdf", true);
    EXPECT_TRUE(preprinted.contains("210000.00"));
    EXPECT_FALSE(preprinted.contains("Copy B"));
}

// A company without a state, whose paychecks name none: the state line keeps
// its wages with no state and no state ID, in the window and on paper.
TEST_F(FormsW2Test, AStateLineWithoutAStateCarriesNoStateId)
{
    company.db().execute(QStringLiteral("UPDATE T101 SET State = ''"));
    FormsW2 window;
    EXPECT_EQ(shownText(window, "State1"), "");
    EXPECT_EQ(shownText(window, "tb_SID1"), "");
    EXPECT_EQ(shownText(window, "nb_SW1"), "210000.00");
    const QString text = print(window, "w2-no-state.pdf", false);
    EXPECT_EQ(text.count("210000.00"), 3); // boxes 1, 5 and 16
    EXPECT_FALSE(text.contains("TX-998877"));
}

// Cy Moss was paid in California, New York and Texas: the window shows the
// first two states, and the print adds a further form for Texas.
TEST_F(FormsW2Test, AThirdStatePrintsOnAFurtherForm)
{
    addEmployee();
    for (const auto &[state, paid, wages, tax] : {std::tuple{"CA", "2023-02-03 10:00:00", "5000", "250"},
                                                  std::tuple{"NY", "2023-06-02 10:00:00", "6250", "3647.02"},
                                                  std::tuple{"TX", "2023-10-06 10:00:00", "5000", "0"}})
        payInState({QLatin1String(state), QLatin1String(paid), QLatin1String(wages), QLatin1String(tax)});
    FormsW2 window;
    window.show();
    // An employee of one state: the empty note is hidden, not read under a neighbour's name.
    auto *note = window.findChild<QLabel *>("lb_FurtherForms");
    EXPECT_FALSE(note->isVisible());
    auto *employees = window.findChild<QComboBox *>("cboEmployee");
    employees->setCurrentIndex(employees->findText(QStringLiteral("Cy Moss (333-33-3333)")));
    window.EmployeeSelectChanged();
    EXPECT_EQ(shownText(window, "State1"), "CA");
    EXPECT_EQ(shownText(window, "tb_SID1"), "");
    EXPECT_EQ(shownText(window, "nb_SIT2"), "3647.02");
    EXPECT_EQ(note->text(), "A further W-2 prints after this one for: TX");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(spokenName(note), note->text());

    for (const auto &[file, copy] :
         {std::pair{"w2-further-form.pdf", ""}, std::pair{"w2-further-form-four-up.pdf", W2Pages::fourUpCopyType}}) {
        const QString pages = print(window, file, false, QLatin1String(copy), 2);
        const QString further = pages.mid(pages.indexOf(QLatin1Char('\f')));
        EXPECT_TRUE(further.contains("TX-998877")) << file;
        EXPECT_TRUE(further.contains("333-33-3333")) << file;
        EXPECT_FALSE(further.contains("16250.00")) << file; // box 1 is on the first form only
        EXPECT_FALSE(further.contains("3647.02")) << file;
    }

    // Another employee has no further form.
    employees->setCurrentIndex(0);
    window.EmployeeSelectChanged();
    EXPECT_EQ(note->text(), "");
    EXPECT_FALSE(note->isVisible());
    print(window, "w2-one-state.pdf", false);
}

// Cy Moss was paid in five states: two further forms, and the note counts them.
TEST_F(FormsW2Test, TheNoteCountsSeveralFurtherForms)
{
    addEmployee();
    for (const char *state : {"AZ", "CA", "NY", "OR", "TX"})
        payInState({QLatin1String(state), QStringLiteral("2023-03-03 10:00:00"), QStringLiteral("1000")});
    FormsW2 window;
    auto *employees = window.findChild<QComboBox *>("cboEmployee");
    employees->setCurrentIndex(employees->findText(QStringLiteral("Cy Moss (333-33-3333)")));
    window.EmployeeSelectChanged();
    EXPECT_EQ(window.findChild<QLabel *>("lb_FurtherForms")->text(),
              "2 further W-2s print after this one for: NY, OR, TX");
    print(window, "w2-two-further-forms.pdf", false, {}, 3);
}

struct FurtherCodesCase {
    const char *name;
    QStringList paidStates; // the states of Bob's four checks (empty: none stored, the company's)
    std::vector<std::pair<int, const char *>> codes; // T102 ID and code, 10 on each check
    const char *note;                                // the window's note on further forms
    QStringList furtherForm;                         // printed on the further form, if one prints
    int furtherAmounts = 0;                          // the codes' amounts of 40.00 on it
};

void PrintTo(const FurtherCodesCase &c, std::ostream *os)
{
    *os << c.name;
}

class FurtherCodesTest : public FormsW2Test, public ::testing::WithParamInterface<FurtherCodesCase>
{ };

// Bob has the 401(k) (code D) and the codes of the row: the window shows the
// first four, names what prints on a further form, and the print adds it.
TEST_P(FurtherCodesTest, CodesBeyondFourPrintOnAFurtherForm)
{
    const FurtherCodesCase &c = GetParam();
    for (const auto &[id, code] : c.codes) {
        company.db().execute(QStringLiteral("UPDATE T102 SET Enabled = 1, W2Box12 = 1, W2Code = ? WHERE ID = ?"),
                             {QString::fromLatin1(code), id});
        company.db().execute(QStringLiteral("UPDATE T105 SET S124%1 = 10 WHERE SSN = '222-22-2222'").arg(id));
    }
    for (qsizetype check = 0; check < c.paidStates.size(); ++check)
        company.db().execute(QStringLiteral("UPDATE T105 SET WHState = ? WHERE Id = (SELECT Id FROM T105 WHERE SSN = "
                                            "'222-22-2222' ORDER BY DateSubmitted LIMIT 1 OFFSET ?)"),
                             {c.paidStates[check], int(check)});
    FormsW2 window;
    window.show();
    auto *employees = window.findChild<QComboBox *>("cboEmployee");
    employees->setCurrentIndex(employees->findText(QStringLiteral("Bob Baker (222-22-2222)")));
    window.EmployeeSelectChanged();
    EXPECT_EQ(shownText(window, "tb_CB"), "D");
    auto *note = window.findChild<QLabel *>("lb_FurtherForms");
    EXPECT_EQ(note->text(), QLatin1String(c.note));
    EXPECT_EQ(note->isVisible(), *c.note != '\0');

    const QString file = QStringLiteral("w2-box-12-") + QString::fromStdString(testNameOf(c.name)) + ".pdf";
    const int sheets = c.furtherForm.isEmpty() ? 1 : 2;
    const QString pages = print(window, file.toLatin1().constData(), false, {}, sheets);
    EXPECT_TRUE(pages.contains("29600.00"));
    if (sheets == 1)
        return;
    const QString further = pages.mid(pages.indexOf(QLatin1Char('\f')));
    for (const QString &text : c.furtherForm)
        EXPECT_TRUE(further.contains(text)) << text.toStdString();
    EXPECT_EQ(further.count(QStringLiteral("40.00")), c.furtherAmounts);
    EXPECT_TRUE(further.contains("222-22-2222"));
    EXPECT_FALSE(further.contains("29600.00")); // boxes 1 and 16 are on the first form only
    EXPECT_FALSE(further.contains("400.00"));   // nor is the 401(k)
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FurtherCodesTest,
    ::testing::Values(FurtherCodesCase{"FourCodesTakeOneForm", {}, {{1, "C"}, {3, "DD"}, {4, "W"}}, "", {}},
                      FurtherCodesCase{"AFifthCode",
                                       {},
                                       {{1, "C"}, {3, "DD"}, {4, "W"}, {6, "AA"}},
                                       "A further W-2 prints after this one for: box 12 code AA",
                                       {"AA"},
                                       1},
                      FurtherCodesCase{"SevenCodes",
                                       {},
                                       {{1, "C"}, {3, "DD"}, {4, "W"}, {5, "E"}, {6, "AA"}, {7, "EE"}},
                                       "A further W-2 prints after this one for: box 12 codes E, AA, EE",
                                       {"AA", "EE"},
                                       3},
                      FurtherCodesCase{"AThirdStateAndAFifthCodeShareAFurtherForm",
                                       {"CA", "NY"},
                                       {{1, "C"}, {3, "DD"}, {4, "W"}, {6, "AA"}},
                                       "A further W-2 prints after this one for: TX and box 12 code AA",
                                       {"TX-998877", "14800.00", "AA"},
                                       1}),
    RowName());
