#include "forms/940/Form940Pages.h"

#include "forms/940/Form940Lines.h"
#include "forms/FormPrint.h"
#include "platform/Bundle.h"
#include "print/PageLabel.h"

namespace {

namespace L = Form940Lines;
using namespace FormPrint;

// The art of each page is cut out of its image and shrunk into this frame
// (it then covers 537.27 x 725.67 points from x 30.85).
const QRectF artCrop(150, 150, 2250, 3039);
const QRectF artFrame(27.35, 6.49, 544.25, 725.67);
constexpr qreal boxHeight = amountHeight;

struct Mark {
    const char *box;
    qreal x, y;
};

// An amount box of the art: the dollars from dollarsX, the cents from centsX (FormPrint::makeAmount).
struct Amount {
    const char *line;
    qreal dollarsX, centsX, y;
    bool showsZero = false; // "0.00" prints "0" and "00" (the return's balance due)
};

void addMarks(PageGroup &page, const Form940PrintData &form, std::initializer_list<Mark> marks)
{
    for (const Mark &mark : marks) {
        if (form.marks.contains(QLatin1String(mark.box)))
            makeMark(page, mark.x, mark.y);
    }
}

void addAmounts(PageGroup &page, const Form940PrintData &form, std::initializer_list<Amount> amounts)
{
    for (const Amount &amount : amounts) {
        const QString text = form.lines.value(QLatin1String(amount.line));
        DollarsCents parts = splitDollarsCents(text);
        if (amount.showsZero && text == QLatin1String("0.00"))
            parts = {QStringLiteral("0"), QStringLiteral("00")};
        makeAmount(page, parts, amount.dollarsX, amount.centsX, amount.y);
    }
}

void fillPage1(PageGroup &page, const Form940PrintData &form, const QString &ein)
{
    addMarks(page, form,
             {{"checkBox_TypeOfReturn_Amended", 419.58, 659.05},
              {"checkBox_TypeOfReturn_SuccessorEmployer", 419.58, 641.77},
              {"checkBox_TypeOfReturn_NoPayments", 419.58, 623.77},
              {"checkBox_TypeOfReturn_Final", 419.58, 605.05},
              {"checkBox_part1_1b", 446.94, 456.73},
              {"checkBox_part1_2", 446.94, 439.45}});
    const qreal digitX[] = {148.14, 174.78, 213.66, 238.14, 263.34, 288.54, 313.02, 339.66, 364.14};
    for (int i = 0; i < 9; ++i)
        makeLabel(page, ein.mid(i, 1), labelFont(), digitX[i], 681.00);
    makeLabel(page, form.companyName, labelFont(), 132.30, 662.65);
    makeLabel(page, form.tradeName, labelFont(), 112.14, 639.61);
    makeLabel(page, form.address1, labelFont(), 73.26, 616.57);
    makeLabel(page, form.city, labelFont(), 75.42, 580.57);
    makeLabel(page, form.state, labelFont(), 271.26, 580.57);
    makeLabel(page, form.zipCode, labelFont(), 313.02, 580.57);
    makeLabel(page, form.lines.value(QLatin1String(L::stateLetter1)), labelFont(), 452.70, 482.65);
    makeLabel(page, form.lines.value(QLatin1String(L::stateLetter2)), labelFont(), 485.10, 482.65);

    addAmounts(page, form, {{L::line3, 451.98, 536.94, 397.69}, {L::line4, 307.98, 398.70, 383.29}});
    addMarks(page, form,
             {{"checkBox_Part2_Exemption_FringeBenefits", 151.74, 360.25},
              {"checkBox_Part2_Exemption_GroupTermLifeInsuracne", 151.74, 348.01},
              {"checkBox_Part2_Exemption_Retirement", 301.50, 360.25},
              {"checkBox_Part2_Exemption_DependentCare", 301.50, 348.01},
              {"checkBox_Part2_Exemption_Other", 424.62, 360.25}});
    addAmounts(page, form,
               {{L::line5, 307.98, 398.70, 328.57},
                {L::line6, 445.50, 536.94, 308.41},
                {L::line7, 445.50, 536.94, 283.93},
                {L::line8, 445.50, 536.94, 259.45},
                {L::line9, 445.50, 536.94, 219.13},
                {L::line10, 445.50, 536.94, 190.33},
                {L::line11, 445.50, 536.94, 168.01},
                {L::line12, 445.50, 536.94, 132.73},
                {L::line13, 445.50, 536.94, 106.81},
                {L::line14, 445.50, 536.94, 70.81, true},
                {L::line15, 445.50, 536.94, 46.33}});
    addMarks(page, form,
             {{"checkBox_Part4_ApplyToNextReturn", 390.06, 32.65}, {"checkBox_Part4_SendRefund", 483.66, 32.65}});
}

void fillPage2(PageGroup &page, const Form940PrintData &form, const QString &ein)
{
    makeLabel(page, form.companyName, labelFont(), 35.10, 697.93);
    makeLabel(page, ein.left(2), labelFont(), 396.54, 697.93);
    makeLabel(page, ein.mid(2), labelFont(), 456.30, 697.93);
    addAmounts(page, form,
               {{L::line16a, 341.10, 434.70, 632.41},
                {L::line16b, 341.10, 434.70, 608.65},
                {L::line16c, 341.10, 434.70, 584.17},
                {L::line16d, 341.10, 434.70, 560.41},
                {L::line17, 341.10, 434.70, 536.65}});
    const std::tuple<const char *, qreal, qreal> preparer[]
        = {{"PName", 144.54, 209.05}, {"FName", 144.54, 147.85}, {"Address", 144.54, 124.09},
           {"City", 144.54, 101.05},  {"State", 302.94, 101.05}, {"PTIN", 446.94, 209.05},
           {"EIN", 446.94, 147.85},   {"Phone", 446.94, 124.09}, {"Zip", 446.94, 101.05}};
    for (const auto &[key, x, y] : preparer)
        makeLabel(page, form.preparer.value(QLatin1String(key)), labelFont(), x, y);
}

void fillPage3(PageGroup &page, const Form940PrintData &form, const QString &ein)
{
    makeRightAlignedLabel(page, ein.left(2), labelFont(), QRectF(41.58, 125.85, 30.24, boxHeight));
    makeRightAlignedLabel(page, ein.mid(2), labelFont(), QRectF(101.34, 125.85, 102.24, boxHeight));
    makeLabel(page, form.companyName, labelFont(), 233.10, 104.65);
    makeLeftAlignedLabel(page, form.address1 + QLatin1Char(' ') + form.address2, labelFont(),
                         QRectF(233.10, 83.05, 324, boxHeight));
    makeLeftAlignedLabel(page, form.city + QLatin1Char(' ') + form.state + QLatin1Char(' ') + form.zipCode, labelFont(),
                         QRectF(233.10, 61.45, 324, boxHeight));
    // The voucher's boxes: dollars from 436 to its divider at 536, cents to 562.
    addAmounts(page, form, {{L::line14, 440.00, 537.00, 137.05}});
}

} // namespace

std::vector<PageScene> Form940Pages::make(const Form940PrintData &form, const PrintInfo &info)
{
    const QString ein = einDigits(form.ein);
    std::vector<PageScene> sheets;
    for (int k = 0; k < 4; ++k) {
        PageScene sheet = formSheet(info, QStringLiteral("Form 940 page %1").arg(k + 1));
        PageGroup &page = formPage(sheet);
        addArt(page, Bundle::resourcePath(QLatin1String(artFiles[k])), artCrop, artFrame);
        if (k == 0)
            fillPage1(page, form, ein);
        else if (k == 1)
            fillPage2(page, form, ein);
        else if (k == 2)
            fillPage3(page, form, ein);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
