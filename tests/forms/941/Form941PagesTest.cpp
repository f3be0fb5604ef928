#include "Form941Fixture.h"
#include "FormArtClearance.h"

#include "forms/941/Form941Calculation.h"
#include "forms/941/Form941Pages.h"
#include "forms/FormPrint.h"
#include "platform/Bundle.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PageMeasures.h"
#include "print/PrintInfo.h"
#include "support/GoldenFile.h"
#include "support/PageLabelText.h"
#include "support/PdfFiles.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sheet rectangle (top-left origin, y down, as pdftotext gives boxes) of a
// box in form page points (bottom-left origin) on a form page placed at the
// form inset from the sheet's left and top edges.
QRectF sheetRect(qreal x, qreal y, qreal width, qreal height)
{
    using namespace PageMeasures;
    return QRectF(formInset + x, formInset + formPageHeight - y - height, width, height);
}

class Form941PagesTest : public Form941Fixture
{
protected:
    // The fixture's second quarter with 5000.00 deposited, as the window shows it.
    Form941Return secondQuarter()
    {
        payThreeEmployees();
        Form941Calculation::run(*db, q2, "TX");
        run("UPDATE T117 SET i13a = 5000");
        run("UPDATE T101 SET TradeName = 'Brindle Breads', Address1 = '12 Mill Lane', Address2 = 'Suite 4', "
            "City = 'Austin', ZipCode = '78701'");
        Form941Return form = Form941Return::from(Form941Calculation::compute(*db, q2), *Form941Company::load(*db));
        form.designee = {"Pat Lee", "01234", "512-555-0100", true};
        form.signer = {"Dana Brindle", "Owner", "512-555-0199"};
        form.preparer = {"Sam Ledger", "Ledger & Co", "9 Elm St",     "Austin", "TX",
                         "P01234567",  "98-7654321",  "512-555-0123", "78702"};
        return form;
    }

    // Prints the document to tests/output/<name>.
    void print(const Form941Return &form, Form941Document document, const QString &name)
    {
        path = testOutputPath(name);
        EXPECT_TRUE(printSheets(Form941Pages::make(form, document, PrintInfo::letter()), path));
    }

    std::vector<PdfWord> words() const
    {
        renderPdfPages(path);
        return pdfWords(path);
    }

    // Whether the word is on the page, inside the box of the form page.
    static bool inside(const std::vector<PdfWord> &words, int page, const QString &text, const QRectF &box)
    {
        for (const PdfWord &word : words) {
            if (word.page == page && word.text == text && box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box))
                return true;
        }
        return false;
    }

    QString path;
};

struct Placed {
    int page;
    const char *dollars;
    const char *cents;
    qreal dollarsX, centsX, y;
};

// The frame of an amount's dollars: from dollarsX up to the gap before the cents.
QRectF dollarsFrame(qreal dollarsX, qreal centsX, qreal y)
{
    return sheetRect(dollarsX, y, centsX - FormPrint::dollarsGap - dollarsX, FormPrint::amountHeight);
}

QRectF centsFrame(qreal centsX, qreal y)
{
    return sheetRect(centsX, y, FormPrint::centsWidth, FormPrint::amountHeight);
}

TEST_F(Form941PagesTest, ThePrintedReturnPutsEachAmountInItsBox)
{
    const Form941Return form = secondQuarter();
    print(form, Form941Document::Return, "form941-return.pdf");
    EXPECT_EQ(pdfPageCount(path), 3);
    EXPECT_EQ(pdfPageSize(path), QSizeF(612, 792));
    const std::vector<PdfWord> all = words();
    const Placed placed[] = {
        {1, "33141", "99", 436.86, 543.42, 460.33}, // line 2
        {1, "33141", "99", 192.78, 272.70, 384.01}, // line 5a, column 1
        {1, "4109", "61", 331.74, 410.94, 384.01},  // line 5a, column 2
        {1, "5070", "73", 436.86, 541.98, 261.61},  // line 5e
        {1, "7862", "05", 436.86, 541.98, 214.81},  // line 6
        {1, "-0", "03", 436.86, 541.98, 191.77},    // line 7
        {1, "7862", "02", 446.94, 542.70, 119.77},  // line 10
        {2, "7862", "02", 446.94, 542.70, 557.53},  // line 12
        {2, "5000", "00", 446.94, 542.70, 363.85},  // line 13g
        {2, "2862", "02", 446.94, 542.70, 294.73},  // line 14
        {2, "2246", "28", 226.62, 325.26, 133.45},  // month 1
        {2, "2246", "28", 226.62, 325.26, 111.13},  // month 2
        {2, "3369", "46", 226.62, 325.26, 90.25},   // month 3
        {2, "7862", "02", 226.62, 325.26, 67.93},   // the quarter
    };
    for (const Placed &p : placed) {
        EXPECT_TRUE(inside(all, p.page, QLatin1String(p.dollars), dollarsFrame(p.dollarsX, p.centsX, p.y)))
            << p.dollars << " at " << p.y;
        EXPECT_TRUE(inside(all, p.page, QLatin1String(p.cents), centsFrame(p.centsX, p.y))) << p.cents << " at " << p.y;
    }
    EXPECT_TRUE(inside(all, 1, "3", sheetRect(436.86, 484.81, 124.56, 12.24))); // line 1
    // Every font of the values is Liberation Sans, embedded.
    const QStringList fonts = pdfFonts(path).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        EXPECT_TRUE(font.startsWith("LiberationSans")) << font.toStdString();
        EXPECT_EQ(font.simplified().section(' ', -5, -5), "yes") << font.toStdString();
    }
    EXPECT_FALSE(pdfText(path).contains('['));
}

TEST_F(Form941PagesTest, ScheduleBHoldsTheDaysAndMonthsAndAddsUpToLineTwelve)
{
    Form941Return form = secondQuarter();
    form.depositSchedule = DepositSchedule::Semiweekly;
    print(form, Form941Document::ScheduleB, "form941-schedule-b.pdf");
    const std::vector<PdfWord> all = words();
    EXPECT_TRUE(inside(all, 1, "1123", dollarsFrame(241.74, 309.42, 412.81))); // April 21: column 3, row 5
    EXPECT_TRUE(inside(all, 1, "18", centsFrame(414.54, 83.77)));              // June 30: column 4, row 6
    EXPECT_TRUE(inside(all, 1, "3369", dollarsFrame(445.50, 540.54, 145.69))); // month 3
    EXPECT_TRUE(inside(all, 1, "7862", dollarsFrame(445.50, 540.54, 12.49)));  // the quarter: line 12
    EXPECT_TRUE(inside(all, 1, "02", centsFrame(540.54, 12.49)));
    int amounts = 0;
    for (const PdfWord &word : all)
        amounts += word.text == QLatin1String("1123") ? 1 : 0;
    EXPECT_EQ(amounts, 7);
}

TEST_F(Form941PagesTest, TheVoucherHoldsTheEinTheBalanceTheAddressAndTheDot)
{
    const Form941Return form = secondQuarter();
    print(form, Form941Document::PaymentVoucher, "form941-voucher.pdf");
    const std::vector<PdfWord> all = words();
    EXPECT_TRUE(inside(all, 1, "12", sheetRect(41.58, 139.93, 30.24, 12.24)));
    EXPECT_TRUE(inside(all, 1, "3456789", sheetRect(101.34, 139.93, 102.24, 12.24)));
    EXPECT_TRUE(inside(all, 1, "2862", dollarsFrame(444.06, 537.66, 141.37)));
    EXPECT_TRUE(inside(all, 1, "02", centsFrame(537.66, 141.37)));
    EXPECT_TRUE(pdfText(path).contains("Brindle Bakery"));
    EXPECT_TRUE(pdfText(path).contains("12 Mill Lane Suite 4"));
    EXPECT_TRUE(pdfText(path).contains("Austin TX 78701"));
    const std::vector<PageScene> sheets
        = Form941Pages::make(form, Form941Document::PaymentVoucher, PrintInfo::letter());
    const auto *dot = sheets.front().find<PageImage>("Quarter dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->image.isNull());
    EXPECT_EQ(dot->frame, QRectF(43.02, 74.41, 15.12, 15.12)); // quarter 2
}

TEST_F(Form941PagesTest, TheScenesMatchTheirGoldenDumps)
{
    const Form941Return form = secondQuarter();
    const std::pair<Form941Document, const char *> documents[] = {{Form941Document::Return, "return"},
                                                                  {Form941Document::ScheduleB, "schedule-b"},
                                                                  {Form941Document::PaymentVoucher, "voucher"}};
    for (const auto &[document, name] : documents) {
        QString dump;
        for (const PageScene &sheet : Form941Pages::make(form, document, PrintInfo::letter()))
            dump += sheet.dump();
        expectMatchesGolden(QStringLiteral("forms/941"), QLatin1String(name) + QStringLiteral(".txt"), dump);
    }
}

TEST_F(Form941PagesTest, ZeroLinesAreBlankButLinesOneTwoAndTwelve)
{
    const Form941Return form = Form941Return::from(Form941Calculation::compute(*db, q2), *Form941Company::load(*db));
    const std::vector<PageScene> pages = Form941Pages::make(form, Form941Document::Return, PrintInfo::letter());
    EXPECT_EQ(labelText(pages[0], "Line 1"), "0");
    EXPECT_EQ(labelText(pages[0], "Line 2 dollars"), "0");
    EXPECT_EQ(labelText(pages[0], "Line 2 cents"), "00");
    EXPECT_EQ(labelText(pages[0], "Line 3 dollars"), "");
    EXPECT_EQ(labelText(pages[0], "Line 6 cents"), "");
    EXPECT_EQ(labelText(pages[1], "Line 12 dollars"), "0");
    EXPECT_EQ(labelText(pages[1], "Line 12 cents"), "00");
    EXPECT_EQ(labelText(pages[1], "Line 14 dollars"), "");
}

TEST_F(Form941PagesTest, ReservedLinesPrintNothingAndLine23KeepsItsBox)
{
    Form941Return form = secondQuarter();
    form.line23 = "800.00";
    const std::vector<PageScene> pages = Form941Pages::make(form, Form941Document::Return, PrintInfo::letter());
    for (const char *reserved : {"Line 11c dollars", "Line 11e dollars", "Line 13b dollars", "Line 13d dollars",
                                 "Line 13h dollars", "Line 21 dollars", "Line 22 dollars"}) {
        for (const PageScene &page : pages)
            EXPECT_EQ(page.find(QLatin1String(reserved)), nullptr) << reserved;
    }
    const auto *line23 = pages[2].find<PageLabel>("Line 23 dollars");
    ASSERT_NE(line23, nullptr);
    EXPECT_EQ(line23->text, "800");
    EXPECT_DOUBLE_EQ(line23->frame.y(), 531.61);
}

TEST_F(Form941PagesTest, OneRefundBoxPrintsAndOnlyWithAnOverpayment)
{
    Form941Return form = secondQuarter();
    form.applyToNextReturn = true;
    form.sendRefund = true;
    form.line14.clear();
    form.line15 = "12.00";
    std::vector<PageScene> pages = Form941Pages::make(form, Form941Document::Return, PrintInfo::letter());
    EXPECT_NE(pages[1].find("Apply to next return mark"), nullptr);
    EXPECT_EQ(pages[1].find("Send a refund mark"), nullptr);
    form.line15.clear();
    pages = Form941Pages::make(form, Form941Document::Return, PrintInfo::letter());
    EXPECT_EQ(pages[1].find("Apply to next return mark"), nullptr);
}

TEST_F(Form941PagesTest, AnEinOfOtherThanNineDigitsIsRefused)
{
    Form941Return form = secondQuarter();
    for (const char *ein : {"12-34567", "12-34567890", ""}) {
        form.company.ein = QLatin1String(ein);
        const std::optional<Form941Notice> refusal = Form941Pages::refusal(form, Form941Document::PaymentVoucher);
        ASSERT_TRUE(refusal) << ein;
        EXPECT_EQ(refusal->message, "EIN incomplete");
    }
    form.company.ein = "12-3456789";
    EXPECT_FALSE(Form941Pages::refusal(form, Form941Document::Return));
}

// Every figure and mark of the printed pages stands clear of the borders,
// dividers and captions of the art: every amount as wide as a large
// employer's, Schedule B full, and each box ticked in one quarter or another.
TEST_F(Form941PagesTest, EveryValueStandsClearOfTheArt)
{
    Form941Return form = secondQuarter();
    form.employees = QStringLiteral("12345");
    for (QString Form941Return::*line : {&Form941Return::wages,
                                         &Form941Return::incomeTax,
                                         &Form941Return::socialSecurityWages,
                                         &Form941Return::socialSecurityTax,
                                         &Form941Return::sickLeaveWages,
                                         &Form941Return::sickLeaveTax,
                                         &Form941Return::familyLeaveWages,
                                         &Form941Return::familyLeaveTax,
                                         &Form941Return::tips,
                                         &Form941Return::tipsTax,
                                         &Form941Return::medicareWages,
                                         &Form941Return::medicareTax,
                                         &Form941Return::additionalMedicareWages,
                                         &Form941Return::additionalMedicareTax,
                                         &Form941Return::line5e,
                                         &Form941Return::line5f,
                                         &Form941Return::line6,
                                         &Form941Return::line8,
                                         &Form941Return::line9,
                                         &Form941Return::line10,
                                         &Form941Return::line11a,
                                         &Form941Return::line11b,
                                         &Form941Return::line11d,
                                         &Form941Return::line11g,
                                         &Form941Return::line12,
                                         &Form941Return::line13a,
                                         &Form941Return::line13c,
                                         &Form941Return::line13e,
                                         &Form941Return::line13g,
                                         &Form941Return::line14,
                                         &Form941Return::line15,
                                         &Form941Return::monthsTotal,
                                         &Form941Return::line19,
                                         &Form941Return::line20,
                                         &Form941Return::line23,
                                         &Form941Return::line24,
                                         &Form941Return::line25,
                                         &Form941Return::line26,
                                         &Form941Return::line27,
                                         &Form941Return::line28})
        form.*line = QStringLiteral("8888888.88");
    form.line7 = QStringLiteral("-88.88");
    form.months.fill(QStringLiteral("8888888.88"));
    for (ThisDayResult &day : form.days)
        day = {false, 888888888};
    form.noSocialSecurityOrMedicare = true;
    form.businessClosed = true;
    form.seasonalEmployer = true;
    form.finalWagesDate = {"12", "31", "2023"};
    const DepositSchedule schedules[] = {DepositSchedule::LessThan2500, DepositSchedule::Monthly,
                                         DepositSchedule::Semiweekly, DepositSchedule::Monthly};
    QStringList touching;
    for (int quarter = 1; quarter <= 4; ++quarter) {
        form.period = Form941Period(2023, quarter);
        form.depositSchedule = schedules[quarter - 1];
        form.designee.allowed = quarter % 2 == 0;
        form.applyToNextReturn = quarter % 2 == 0;
        form.sendRefund = true;
        for (const Form941Document document :
             {Form941Document::Return, Form941Document::ScheduleB, Form941Document::PaymentVoucher}) {
            std::vector<PageScene> sheets = Form941Pages::make(form, document, PrintInfo::letter());
            if (quarter >= 3) {
                const QString name = QStringLiteral("form941-full-q%1-document%2.pdf").arg(quarter).arg(int(document));
                EXPECT_TRUE(printSheets(Form941Pages::make(form, document, PrintInfo::letter()), testOutputPath(name)));
            }
            for (size_t page = 0; page < sheets.size(); ++page) {
                for (const QString &value : valuesTouchingArt(sheets[page]))
                    touching.append(QStringLiteral("quarter %1, document %2, page %3: %4")
                                        .arg(quarter)
                                        .arg(int(document))
                                        .arg(page + 1)
                                        .arg(value));
            }
        }
    }
    EXPECT_EQ(touching.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(Form941ArtTest, TheArtRegeneratesByteForByte)
{
    QTemporaryDir folder;
    QProcess draw;
    draw.start(QStringLiteral(BRINDLEWAY_DRAWFORM941), {folder.path()});
    ASSERT_TRUE(draw.waitForFinished(120000));
    ASSERT_EQ(draw.exitCode(), 0);
    for (const char *name : {"941.png", "9412.png", "94122.png", "941B.png", "941V.png", "blackdot.png"}) {
        const QByteArray built = readFile(Bundle::resourcePath(QStringLiteral("forms/") + QLatin1String(name)));
        ASSERT_FALSE(built.isEmpty()) << name;
        EXPECT_EQ(readFile(folder.filePath(QLatin1String(name))), built) << name;
    }
}

} // namespace
