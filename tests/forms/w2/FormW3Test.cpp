#include "WageStatementFixture.h"

#include "forms/w2/windows/FormW3.h"
#include "forms/w2/windows/FormsW2.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class FormW3Test : public WageStatementFixture
{
protected:
    TemporaryHome home;
    RecordedAlerts alerts;
};

} // namespace

TEST_F(FormW3Test, ThePreviewShowsTheSumsOfTheW2s)
{
    FormW3 window;
    EXPECT_EQ(shownText(window, "lb_c"), "2");
    EXPECT_EQ(shownText(window, "lb_1"), "239600.00");
    EXPECT_EQ(shownText(window, "lb_7"), "3000.00");
    EXPECT_EQ(shownText(window, "lb_12a"), "400.00");
    EXPECT_EQ(shownText(window, "lb_8"), "0.00");
    EXPECT_EQ(shownText(window, "lb_Telephone1"), "555");
    EXPECT_EQ(shownText(window, "lb_Telephone2"), "123-4567");
    EXPECT_EQ(shownText(window, "lb_f"), "Acme Tools");
}

// A screen reader cannot read the form's picture: each figure says its box.
TEST_F(FormW3Test, EachFigureOfThePreviewSaysItsBox)
{
    FormW3 window;
    const std::pair<const char *, const char *> spoken[] = {
        {"lb_1", "1 Wages, tips, other compensation: 239600.00"},
        {"lb_c", "c Total number of Forms W-2: 2"},
        {"lb_f", "f Employer's name: Acme Tools"},
        {"lb_d", "d Establishment number"},
    };
    for (const auto &[outlet, name] : spoken) {
        auto *label = window.findChild<QLabel *>(QLatin1String(outlet));
        ASSERT_NE(label, nullptr) << outlet;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), name) << outlet;
    }
    // Every figure has its box.
    for (const QLabel *label : window.findChild<QLabel *>("img")->findChildren<QLabel *>())
        EXPECT_FALSE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
}

// A fresh company: the offsets are kept although the print is cancelled, and
// the W-2 window then opens on its own defaults.
TEST_F(FormW3Test, OffsetsSurviveACancelledPrintInAFreshCompany)
{
    company.db().execute(QStringLiteral("DELETE FROM T116"));
    {
        FormW3 window;
        window.findChild<QRadioButton *>("radioButton_Right")->setChecked(true);
        window.findChild<QLineEdit *>("ntb_HOV")->setText(QStringLiteral("0.25"));
        window.findChild<QRadioButton *>("radioButton_Down")->setChecked(true);
        window.findChild<QLineEdit *>("ntb_VOV")->setText(QStringLiteral("0.1"));
        PrintToPdf pdf(testOutputPath(QStringLiteral("w3-cancelled.pdf")));
        pdf.cancelNext();
        clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
        EXPECT_EQ(pdf.panelsShown(), 1);
    }
    FormW3 reopened;
    EXPECT_TRUE(reopened.findChild<QRadioButton *>("radioButton_Right")->isChecked());
    EXPECT_EQ(reopened.findChild<QLineEdit *>("ntb_HOV")->text(), "0.25");
    EXPECT_TRUE(reopened.findChild<QRadioButton *>("radioButton_Down")->isChecked());
    EXPECT_EQ(reopened.findChild<QLineEdit *>("ntb_VOV")->text(), "0.1");
    FormsW2 w2;
    EXPECT_TRUE(w2.findChild<QRadioButton *>("radioButton_Blank")->isChecked());
    EXPECT_EQ(w2.findChild<QComboBox *>("cb_BCT")->currentText(), "Copy B-Employee Federal");
}

TEST_F(FormW3Test, PrintsTheTotalsOnOnePage)
{
    FormW3 window;
    PrintToPdf pdf(testOutputPath(QStringLiteral("w3.pdf")));
    clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
    ASSERT_EQ(pdfPageCount(pdf.path()), 1);
    renderPdfPages(pdf.path());
    const QString text = pdfText(pdf.path());
    EXPECT_TRUE(text.contains("239600.00"));
    EXPECT_TRUE(text.contains("187200.00"));
    EXPECT_TRUE(text.contains("123-4567"));
    EXPECT_TRUE(text.contains("TX-998877"));
}

TEST_F(FormW3Test, NoPaycheckInTheYearLeavesPrintOff)
{
    company.db().execute(QStringLiteral("DELETE FROM T105"));
    FormW3 window;
    EXPECT_FALSE(window.findChild<QPushButton *>("btnPrint")->isEnabled());
}

// The W-2s hold California, New York and Texas: the window ticks its several-
// states box, and box 15 carries the mark and no state ID; unticked, it names
// the company's state again.
TEST_F(FormW3Test, SeveralStatesOfTheW2sMarkBoxFifteen)
{
    addEmployee();
    for (const char *state : {"CA", "NY", "TX"})
        payInState({QLatin1String(state), QStringLiteral("2023-03-03 10:00:00"), QStringLiteral("1000")});
    FormW3 window;
    auto *several = window.findChild<QCheckBox *>("chkState");
    EXPECT_TRUE(several->isChecked());
    EXPECT_EQ(shownText(window, "lb_c"), "4"); // Cy's Texas line is on a further form
    EXPECT_EQ(shownText(window, "lb_151"), "x");
    EXPECT_EQ(shownText(window, "lb_152"), "");
    PrintToPdf pdf(testOutputPath(QStringLiteral("w3-several-states.pdf")));
    clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
    renderPdfPages(pdf.path());
    const QString text = pdfText(pdf.path());
    EXPECT_FALSE(text.contains("TX-998877"));
    EXPECT_TRUE(text.contains("242600.00")); // box 16: every state line

    several->click();
    EXPECT_EQ(shownText(window, "lb_151"), "TX");
    EXPECT_EQ(shownText(window, "lb_152"), "TX-998877");
}

// A name and an address longer than the box holds: the preview shows what prints.
TEST_F(FormW3Test, ThePreviewShowsTheNameAndAddressThatPrint)
{
    company.db().execute(QStringLiteral("UPDATE T101 SET CompanyName = 'Acme Tools and Precision Machining Works', "
                                        "Address1 = '1200 North Industrial Boulevard Suite 4'"));
    FormW3 window;
    EXPECT_EQ(shownText(window, "lb_f"), "Acme Tools and Precision Machining Wo");
    EXPECT_EQ(shownText(window, "lb_g1"), "1200 North Industrial Boulevard Suite");
    PrintToPdf pdf(testOutputPath(QStringLiteral("w3-long-name.pdf")));
    clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
    const QString text = pdfText(pdf.path());
    for (const char *outlet : {"lb_e", "lb_f", "lb_g1", "lb_g3", "lb_Contact"})
        EXPECT_TRUE(text.contains(shownText(window, outlet))) << outlet;
}

// A company without an address: box g's last line stays empty in the preview
// and on paper, with no lone ",". Its paychecks name no state either, so box
// 15 names none and carries no state ID.
TEST_F(FormW3Test, ACompanyWithoutAnAddressLeavesBoxGEmpty)
{
    company.db().execute(QStringLiteral("UPDATE T101 SET City = '', State = '', ZipCode = ''"));
    FormW3 window;
    EXPECT_EQ(shownText(window, "lb_g3"), "");
    EXPECT_EQ(shownText(window, "lb_151"), "");
    EXPECT_EQ(shownText(window, "lb_152"), "");
    PrintToPdf pdf(testOutputPath(QStringLiteral("w3-no-address.pdf")));
    clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
    renderPdfPages(pdf.path());
    const QString text = pdfText(pdf.path());
    EXPECT_FALSE(text.contains(QLatin1Char(',')));
    EXPECT_FALSE(text.contains(QStringLiteral("TX-998877")));
}
