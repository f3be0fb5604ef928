#include "WageStatementFixture.h"

#include "forms/w2/FormW3.h"
#include "forms/w2/FormsW2.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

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
    static QString label(const FormW3 &window, const char *outlet)
    {
        return window.findChild<QLabel *>(QLatin1String(outlet))->text();
    }

    TemporaryHome home;
    RecordedAlerts alerts;
};

} // namespace

TEST_F(FormW3Test, ThePreviewShowsTheSumsOfTheW2s)
{
    FormW3 window;
    EXPECT_EQ(label(window, "lb_c"), "2");
    EXPECT_EQ(label(window, "lb_1"), "239600.00");
    EXPECT_EQ(label(window, "lb_7"), "3000.00");
    EXPECT_EQ(label(window, "lb_12a"), "400.00");
    EXPECT_EQ(label(window, "lb_8"), "0.00");
    EXPECT_EQ(label(window, "lb_Telephone1"), "555");
    EXPECT_EQ(label(window, "lb_Telephone2"), "123-4567");
    EXPECT_EQ(label(window, "lb_f"), "Acme Tools");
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
