// Draws our own art of Form 941 for 2023 (Rev. March 2023) pages 1 to 3, of
// Schedule B (Form 941) and of Form 941-V, the payment voucher, as PNG files,
// laid out after the published forms so that every value the program prints
// lands in its box; and the filled dot that marks the voucher's quarter.
// Usage: drawform941 <output folder>
#include "FormArtCanvas.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

namespace {

// The program cuts 2250 x 3039 pixels at (150, 150) out of each page and draws
// them 537.27 x 725.67 points large with their bottom-left corner at (30.84,
// 6.49) of the 576 x 734 form page; Schedule B is drawn at half that
// resolution and cut at (75, 75).
constexpr qreal artBottom = 6.49;
// The scale is taken from this height alone: cut pixels divided by 725.67 points. The width is not
// stored; it follows from the cut's own proportions in artLeft().
constexpr qreal artHeight = 725.67;
// Page coordinates grow upwards, so the top of the art is 6.49 + 725.67 = 732.16. The pages all
// hand this value to their canvas, which makes a y mean the same height at both resolutions.
constexpr qreal artTop = artBottom + artHeight;
// The art is centred between 27.35 and 27.35 + 544.25 = 571.60. It is a little narrower than this
// frame, and artLeft() splits the difference evenly between the two sides.
constexpr qreal frameLeft = 27.35;
constexpr qreal frameWidth = 544.25;

// Ties pixels to points for one size of art. The drawing functions work only in points; this type
// holds what main needs to build a canvas, and the three methods derive the rest from the margin
// and the cut, so those two fields must agree with what the program cuts out.
struct Resolution {
    int margin; // pixels cut off each edge
    QSize cut;  // the part the program draws
    // Pixels per point: 3039 / 725.67 is about 4.188 for the pages, and 1519 / 725.67 about 2.093
    // for Schedule B.
    qreal scale() const { return cut.height() / artHeight; }
    // Dividing the cut's width by the scale gives its width in points. For the pages that is 2250
    // / 4.188 = 537.27, so the left edge is 27.35 + (544.25 - 537.27) / 2 = 30.84. Schedule B's
    // rounded pixel sizes give about 30.75 instead, which is why this is computed for each
    // resolution and not kept as a constant.
    qreal artLeft() const { return frameLeft + (frameWidth - cut.width() / scale()) / 2; }
    // The whole PNG, with the margin added on both sides: 2250 + 300 by 3039 + 300 is 2550 x 3339
    // pixels, and Schedule B comes to 1275 x 1669. Ink in the margin is lost when the program
    // makes its cut.
    QSize image() const { return cut + QSize(2 * margin, 2 * margin); }
};
constexpr Resolution pageResolution{150, QSize(2250, 3039)};
// Half of 3039 is 1519.5, so the height is a whole pixel count just under half, and the scale
// differs slightly from half the page scale.
constexpr Resolution scheduleResolution{75, QSize(1125, 1519)};

// Text and rules keep between these two x values, 528 points apart. Paragraph widths are chosen to
// end at the right one, for example 118 + 446 = 564 and 442 + 122 = 564.
constexpr qreal left = 36;
constexpr qreal right = 564;
// The art ends at 30.84 + 537.27 = 568.11. Boxes stop just short of that so that their right
// border is not cut off.
constexpr qreal edge = 567.9;   // the art's right edge less its border
constexpr qreal caption = 6.5;  // captions of boxes
constexpr qreal lineText = 7.5; // the form's line texts
// Room for the two digits of cents, measured from their left x; amount() adds 1 more point before
// it closes the box.
constexpr qreal centsWidth = 23.76;

// The value labels of the program are 12.24 high with their text's baseline
// about 2.3 above their bottom: boxes run from 2.5 below to 13.5 above it.
constexpr qreal below = 2.5;
// The 16 points are the 2.5 below plus the 13.5 above, so the middle of a box lies at y + 5.5.
// Dashes between boxes are drawn at that height.
constexpr qreal boxHeight = 16;

// An amount's box: dollars right-aligned to xd + dollarsWidth, the point, then
// two digits of cents from xc; `number` is written before the box.
void amount(FormArtCanvas &page, qreal xd, qreal xc, qreal y, const QString &number = {})
{
    // Both x values are the left ends of the program's labels, not of the box. The border starts 4
    // points earlier so that it does not touch the digits.
    const qreal from = xd - 4;
    // The cap matters for the widest rows: with xc = 543.42 the box would end at 568.18, beyond
    // the art, so it stops at 567.9. With xc = 541.98 it ends at 566.74 and the cap has no effect.
    const qreal to = std::min(xc + centsWidth + 1, edge);
    page.box(from, y - below, to - from, boxHeight);
    // The divider between dollars and cents stands 2 points before the cents, and the decimal
    // point is set on it near the foot, so both move with xc.
    page.line(xc - 2, y - below, xc - 2, y - below + boxHeight, 0.5);
    page.dot(xc - 2, y + 0.5, 0.8);
    // Columns without a printed line number leave the argument out. Otherwise the number ends 3
    // points before the box, and its baseline at y + 2.5 is nearly level with the printed value,
    // whose baseline is about 2.3 above y.
    if (!number.isEmpty())
        page.textRight(from - 3, y + 2.5, number, 8, true);
}

// A line of the form: its number in bold, its words after it.
void formLine(FormArtCanvas &page, qreal y, const QString &number, const QString &words, qreal textX = left + 18)
{
    // Here y is the same y that the row's amount box gets, so words and value share a baseline.
    // The words start at textX whatever the width of the number, so a wide number needs a larger
    // textX to keep clear of them.
    page.text(left + 2, y + 2.5, number, 8, true);
    page.text(textX, y + 2.5, words, lineText);
}

// A line whose words take two rows.
void formLine(FormArtCanvas &page, qreal y, const QString &number, const QString &first, const QString &second)
{
    // The two rows are 8.5 points apart and lie around the single-row baseline: 6.5 and -2 average
    // 2.25, close to the usual 2.5. The number stays with the first row, and the amount beside
    // them needs no shift.
    page.text(left + 2, y + 6.5, number, 8, true);
    page.text(left + 18, y + 6.5, first, lineText);
    page.text(left + 18, y - 2, second, lineText);
}

// A line of the right-hand column: its words (on a second row when given) and its amount.
struct ColumnLine {
    qreal y;
    const char *number;
    const char *first;
    // Empty for a line of one row. It must never be null, because columnLines() reads its first
    // character to choose the layout.
    const char *second;
};

// Taking the table by reference to an array lets the compiler supply its length, so rows can be
// added or removed without a count to keep in step. A pointer would not match this parameter.
template <size_t Count> void columnLines(FormArtCanvas &page, const ColumnLine (&lines)[Count])
{
    for (const ColumnLine &line : lines) {
        const QString number = QString::fromUtf8(line.number);
        // Tests for an empty string, not for a null pointer. The choice is between the two
        // formLine() overloads: three strings give two rows, two strings give one.
        if (*line.second)
            formLine(page, line.y, number, QString::fromUtf8(line.first), QString::fromUtf8(line.second));
        else
            formLine(page, line.y, number, QString::fromUtf8(line.first));
        amount(page, 446.94, 542.70, line.y, number);
    }
}

// Nine digit boxes of an EIN, a dash between the second and third.
void einBoxes(FormArtCanvas &page, const std::array<qreal, 9> &digits, qreal y)
{
    // The array holds the left x of each printed digit. They are not evenly spaced, so they are
    // listed and not computed; each box runs from 4 points before its digit to 12 after it.
    for (const qreal x : digits)
        page.box(x - 4, y - below, 16, boxHeight);
    // The dash leaves 4 points free on both sides. With digits at 177.66 and 216.54 the boxes end
    // at 189.66 and begin at 212.54, and the dash runs from 193.66 to 208.54.
    page.line(digits[1] + 16, y + 5.5, digits[2] - 8, y + 5.5, 1.0);
}

// The head of a form: its name and revision at the left, its title and the
// department beside them, its number and the OMB number at the right, a rule below.
struct Title {
    // Callers fill this type by position in a braced list, so the order of the fields is part of
    // its use. Swapping the two sizes, or two of the strings, would still compile and would put
    // the wrong text in a place.
    QString form;
    qreal formSize;
    QString revision;
    QString heading;
    qreal headingSize;
    QString number;
};

// `rule` is the y of the line that closes the head. Only the revision moves with it, 3 points
// above; the other texts stand at fixed heights from 706 to 724, so a rule much higher than the
// 698 and 700 in use would run into them.
void titleBlock(FormArtCanvas &page, const Title &title, qreal rule)
{
    page.text(left, 712, title.form, title.formSize, true);
    page.text(left, rule + 3, title.revision, 6);
    page.text(196, 716, title.heading, title.headingSize, true);
    page.text(196, 706, QStringLiteral("Department of the Treasury \u2014 Internal Revenue Service"), 7);
    page.textRight(right, 724, title.number, 6);
    page.textRight(right, 706, QStringLiteral("OMB No. 1545-0029"), 7);
    page.line(left, rule, right, rule, 1.2);
}

// The box in which the quarter is checked: its title, and a check box for each
// quarter whose mark sits at (markX, y).
void quarterBox(FormArtCanvas &page, const QRectF &frame, const QString &title, qreal markX,
                const std::array<qreal, 4> &markY)
{
    page.box(frame.x(), frame.y(), frame.width(), frame.height());
    // The frame's y is its bottom edge, because page coordinates grow upwards. QRectF::top() would
    // return that same y, so the upper edge is added up by hand: 600 + 96 = 696 on page 1, which
    // puts the title at 687.
    const qreal top = frame.y() + frame.height();
    page.text(frame.x() + 4, top - 9, title, 7.5, true);
    page.text(frame.x() + 4, top - 17, QStringLiteral("(Check one.)"), 6);
    const char *const quarters[] = {"1: January, February, March", "2: April, May, June", "3: July, August, September",
                                    "4: October, November, December"};
    // The strings and markY are matched by index, first quarter first. Both have four entries, and
    // the loop relies on that. The heights come from the caller because their steps are uneven:
    // 14.40, then 16.56 twice on page 1.
    for (size_t quarter = 0; quarter < markY.size(); ++quarter) {
        page.checkBox(markX, markY[quarter]);
        page.text(markX + 14.5, markY[quarter] + 2, QLatin1String(quarters[quarter]), 6.5);
    }
}

// The name and EIN at the head of pages 2 and 3.
void continuationHeading(FormArtCanvas &page, const QString &formNumber)
{
    page.textRight(right, 726, formNumber, 6);
    page.text(left, 718, QStringLiteral("Name (not your trade name)"), caption);
    page.entryBox(35.10, 701.53, 340);
    page.text(405, 718, QStringLiteral("Employer identification number (EIN)"), caption);
    // On these pages the whole EIN goes into one wide box, unlike the separate digit boxes of page
    // 1, so the dash is drawn inside it at the place where the printed number leaves its gap.
    page.box(405.78, 697.21 - below, 159, boxHeight);
    page.line(423.5, 703, 429.5, 703, 0.8);
}

// Shared by pages 2 and 3, which differ only in the words in the middle. Page 1 draws its own foot
// because it carries a longer notice there.
void footer(FormArtCanvas &page, const QString &middle)
{
    page.line(left, 24, right, 24, 1.0);
    page.text(left, 15, QStringLiteral("You MUST complete all three pages of Form 941 and SIGN it."), 6.5, true);
    page.textCentred(300, 15, middle, 6.5);
    page.textRight(right, 15, QStringLiteral("Form 941 (Rev. 3-2023)"), 7.5, true);
}

// Works down the page from the title to the foot. Heights such as 484.81 are those of the
// program's labels: boxes, words and check marks of a row are derived from the same y, so changing
// one of them alone takes the box away from the value printed in it.
void drawReturnPage1(FormArtCanvas &page)
{
    titleBlock(page,
               {QStringLiteral("Form 941 for 2023:"), 14, QStringLiteral("(Rev. March 2023)"),
                QStringLiteral("Employer's QUARTERLY Federal Tax Return"), 11, QStringLiteral("950122")},
               700);

    // Who the employer is.
    page.box(left, 556, 366, 140);
    page.text(left + 4, 691, QStringLiteral("Employer identification number"), caption, true);
    page.text(left + 4, 683, QStringLiteral("(EIN)"), caption, true);
    einBoxes(page, {151.02, 177.66, 216.54, 241.02, 266.22, 291.42, 315.90, 342.54, 367.02}, 680.00);
    page.text(left + 4, 664, QStringLiteral("Name (not your trade name)"), caption);
    // The entries of this block share a right end near 397.6, inside the frame that ends at 36 +
    // 366 = 402: 133.74 + 264, 113.58 + 284, 74.70 + 323 and 314.46 + 83 all come to about that. A
    // start that moves needs its width changed by the same amount.
    page.entryBox(133.74, 660.49, 264);
    page.text(left + 4, 641, QStringLiteral("Trade name (if any)"), caption);
    page.entryBox(113.58, 637.45, 284);
    page.text(left + 4, 618, QStringLiteral("Address"), caption);
    page.entryBox(74.70, 614.41, 323);
    // One string holds all three captions, and the gaps are runs of spaces, not coordinates. A
    // change of font size or of an earlier word therefore shifts the captions after it.
    page.text(
        76, 605.5,
        QStringLiteral(
            "Number          Street                                                          Suite or room number"),
        5.5);
    page.entryBox(76.86, 587.77, 190);
    page.entryBox(272.70, 587.77, 38);
    page.entryBox(314.46, 587.77, 83);
    page.text(76, 579, QStringLiteral("City"), 5.5);
    page.text(273, 579, QStringLiteral("State"), 5.5);
    page.text(315, 579, QStringLiteral("ZIP code"), 5.5);
    // These boxes are 14 high, not 16, to fit between two rows of captions: they span 562 to 576,
    // with the city row's captions at 579 above them and their own at 557.5, just over the frame's
    // bottom at 556.
    page.box(73.70, 562, 120, 14);
    page.box(197, 562, 100, 14);
    page.box(300, 562, 97.5, 14);
    page.text(76, 557.5, QStringLiteral("Foreign country name"), 5);
    page.text(199, 557.5, QStringLiteral("Foreign province/county"), 5);
    page.text(302, 557.5, QStringLiteral("Foreign postal code"), 5);

    // Which quarter.
    quarterBox(page, QRectF(408, 600, 156, 96), QStringLiteral("Report for this Quarter of 2023"), 417.42,
               {659.77, 645.37, 628.81, 612.25});
    page.paragraph(412, 606, 150,
                   QStringLiteral("Go to www.irs.gov/Form941 for instructions and the latest information."), 5.5);
    page.text(
        left, 544,
        QStringLiteral("Read the separate instructions before you complete Form 941. Type or print within the boxes."),
        7, true);

    page.partHeading(500, QStringLiteral("Part 1:"), QStringLiteral("Answer these questions for this quarter."), left,
                     right);
    formLine(page, 484.81, QStringLiteral("1"),
             QStringLiteral("Number of employees who received wages, tips, or other compensation for the pay period"),
             QStringLiteral(
                 "including: Mar. 12 (Quarter 1), June 12 (Quarter 2), Sept. 12 (Quarter 3), or Dec. 12 (Quarter 4)"));
    page.box(432.86, 484.81 - below, 132, boxHeight);
    page.textRight(429.86, 487.31, QStringLiteral("1"), 8, true);
    // The leader dots here and on later lines are typed into the text and are not fitted to the
    // space. When the words change, the number of dots has to be adjusted by hand so that the row
    // still ends before the line number at the box.
    formLine(page, 460.33, QStringLiteral("2"),
             QStringLiteral(
                 "Wages, tips, and other compensation . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."));
    amount(page, 436.86, 543.42, 460.33, QStringLiteral("2"));
    formLine(
        page, 437.29, QStringLiteral("3"),
        QStringLiteral("Federal income tax withheld from wages, tips, and other compensation . . . . . . . . . . ."));
    amount(page, 436.86, 543.42, 437.29, QStringLiteral("3"));
    formLine(
        page, 412.81, QStringLiteral("4"),
        QStringLiteral("If no wages, tips, and other compensation are subject to social security or Medicare tax"));
    page.checkBox(439.02, 412.81);
    page.text(453, 414.8, QStringLiteral("Check and go to line 6."), 6.5);

    page.text(215, 399, QStringLiteral("Column 1"), 7, true);
    page.text(354, 399, QStringLiteral("Column 2"), 7, true);
    const std::tuple<qreal, const char *, const char *, const char *> column[] = {
        {384.01, "5a", "Taxable social security wages* . .", "\u00d7 0.124 ="},
        {365.29, "5a (i)", "Qualified sick leave wages* .", "\u00d7 0.062 ="},
        {345.85, "5a (ii)", "Qualified family leave wages* .", "\u00d7 0.062 ="},
        {327.85, "5b", "Taxable social security tips . . .", "\u00d7 0.124 ="},
        {309.85, "5c", "Taxable Medicare wages & tips . .", "\u00d7 0.029 ="},
    };
    for (const auto &[y, number, words, rate] : column) {
        // The words start at 36 + 34 = 70 here and not at 54, because numbers such as "5a (ii)"
        // are too wide for the usual indent.
        formLine(page, y, QString::fromUtf8(number), QString::fromUtf8(words), left + 34);
        amount(page, 192.78, 272.70, y);
        // The rate is centred in the gap between the two boxes. Column 1 ends at 272.70 + 24.76 =
        // 297.46 and column 2 begins at 331.74 - 4 = 327.74; half way between them is 312.6. It
        // must be worked out again if either column moves.
        page.textCentred(312.6, y + 2.5, QString::fromUtf8(rate), 5.5);
        amount(page, 331.74, 410.94, y);
    }
    // The overload for two rows has no textX, so these words start at 54. The three calls after it
    // repeat the loop's x values and must be changed along with them.
    formLine(page, 286.09, QStringLiteral("5d"), QStringLiteral("Taxable wages & tips subject to"),
             QStringLiteral("Additional Medicare Tax withholding"));
    amount(page, 192.78, 272.70, 286.09);
    page.textCentred(312.6, 288.59, QStringLiteral("\u00d7 0.009 ="), 5.5);
    amount(page, 331.74, 410.94, 286.09);
    // Fills the strip to the right of column 2, whose box ends at 410.94 + 24.76 = 435.70, and
    // ends at 442 + 122 = 564.
    page.paragraph(442, 392, 122,
                   QStringLiteral("* Include taxable qualified sick and family leave wages paid in this quarter of "
                                  "2023 for leave taken after March 31, 2021, and before October 1, 2021, on line "
                                  "5a. Use lines 5a(i) and 5a(ii) only for taxable qualified sick and family leave "
                                  "wages paid in this quarter of 2023 for leave taken after March 31, 2020, and "
                                  "before April 1, 2021."),
                   5.5);

    formLine(
        page, 261.61, QStringLiteral("5e"),
        QStringLiteral(
            "Total social security and Medicare taxes. Add Column 2 from lines 5a, 5a(i), 5a(ii), 5b, 5c, and 5d"));
    amount(page, 436.86, 541.98, 261.61, QStringLiteral("5e"));
    formLine(
        page, 240.01, QStringLiteral("5f"),
        QStringLiteral("Section 3121(q) Notice and Demand\u2014Tax due on unreported tips (see instructions) . ."));
    amount(page, 436.86, 541.98, 240.01, QStringLiteral("5f"));
    formLine(page, 214.81, QStringLiteral("6"),
             QStringLiteral("Total taxes before adjustments. Add lines 3, 5e, and 5f . . . . . . . . . . . . . . ."));
    amount(page, 436.86, 541.98, 214.81, QStringLiteral("6"));
    formLine(page, 191.77, QStringLiteral("7"),
             QStringLiteral("Current quarter's adjustment for fractions of cents . . . . . . . . . . . . . . . ."));
    amount(page, 436.86, 541.98, 191.77, QStringLiteral("7"));
    formLine(page, 167.29, QStringLiteral("8"),
             QStringLiteral("Current quarter's adjustment for sick pay . . . . . . . . . . . . . . . . . . . . ."));
    amount(page, 446.94, 541.98, 167.29, QStringLiteral("8"));
    formLine(
        page, 143.53, QStringLiteral("9"),
        QStringLiteral("Current quarter's adjustments for tips and group-term life insurance . . . . . . . . . ."));
    amount(page, 446.94, 541.98, 143.53, QStringLiteral("9"));
    formLine(page, 119.77, QStringLiteral("10"),
             QStringLiteral("Total taxes after adjustments. Combine lines 6 through 9 . . . . . . . . . . . . . ."));
    amount(page, 446.94, 542.70, 119.77, QStringLiteral("10"));
    formLine(page, 96.01, QStringLiteral("11a"),
             QStringLiteral(
                 "Qualified small business payroll tax credit for increasing research activities. Attach Form 8974"));
    amount(page, 446.94, 542.70, 96.01, QStringLiteral("11a"));
    formLine(
        page, 65.05, QStringLiteral("11b"),
        QStringLiteral("Nonrefundable portion of credit for qualified sick and family leave wages for leave taken"),
        QStringLiteral("before April 1, 2021 . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."));
    amount(page, 446.94, 542.70, 65.05, QStringLiteral("11b"));
    formLine(page, 38.41, QStringLiteral("11c"),
             QStringLiteral("Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."));
    amount(page, 446.94, 542.70, 38.41, QStringLiteral("11c"));
    // Page 1's own foot. The notice takes the space to the right of the signing reminder, so the
    // form's name goes 7 points lower, at 8, where footer() would put it at 15.
    page.line(left, 24, right, 24, 1.0);
    page.text(left, 15, QStringLiteral("You MUST complete all three pages of Form 941 and SIGN it."), 6.5, true);
    page.text(
        226, 15,
        QStringLiteral("For Privacy Act and Paperwork Reduction Act Notice, see the back of the Payment Voucher."),
        5.5);
    page.textRight(right, 8, QStringLiteral("Form 941 (Rev. 3-2023)"), 7.5, true);
}

// Nearly all amounts of this page stand in the right-hand column and come from one table; the
// lines after it are drawn one by one because their boxes lie elsewhere or their choices are check
// boxes.
void drawReturnPage2(FormArtCanvas &page)
{
    continuationHeading(page, QStringLiteral("950222"));
    page.partHeading(680, QStringLiteral("Part 1:"),
                     QStringLiteral("Answer these questions for this quarter. (continued)"), left, right);
    // Each row gives the y of its amount, the number, and one or two rows of words. The steps
    // between rows are uneven (26.16, then 23.76, then 31.68 further down), so a new y has to be
    // taken from the program's label and cannot be interpolated.
    const ColumnLine lines[] = {
        {659.77, "11d", "Nonrefundable portion of credit for qualified sick and family leave wages for leave taken",
         "after March 31, 2021, and before October 1, 2021 . . . . . . . . . . . . . . . . ."},
        {633.61, "11e", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {607.45, "11f", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {581.29, "11g", "Total nonrefundable credits. Add lines 11a, 11b, and 11d . . . . . . . . . . . . .", ""},
        {557.53, "12", "Total taxes after adjustments and nonrefundable credits. Subtract line 11g from line 10 .", ""},
        {525.85, "13a", "Total deposits for this quarter, including overpayment applied from a prior quarter and",
         "overpayments applied from Form 941-X, 941-X (PR), 944-X, or 944-X (SP) filed in the current quarter"},
        {498.85, "13b", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {471.85, "13c", "Refundable portion of credit for qualified sick and family leave wages for leave taken",
         "before April 1, 2021 . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."},
        {449.53, "13d", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {418.57, "13e", "Refundable portion of credit for qualified sick and family leave wages for leave taken",
         "after March 31, 2021, and before October 1, 2021 . . . . . . . . . . . . . . . . ."},
        {391.21, "13f", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {363.85, "13g", "Total deposits and refundable credits. Add lines 13a, 13c, and 13e . . . . . . . . .", ""},
        {338.65, "13h", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {316.69, "13i", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {294.73, "14", "Balance due. If line 12 is more than line 13g, enter the difference and see instructions .",
         ""},
    };
    columnLines(page, lines);
    formLine(page, 270.25, QStringLiteral("15"), QStringLiteral("Overpayment. If line 13g is more than line 12,"),
             QStringLiteral("enter the difference . . . . . . . . ."));
    amount(page, 273.42, 356.94, 270.25);
    page.text(389, 272.75, QStringLiteral("Check one:"), 6.5, true);
    page.checkBox(439.74, 270.25);
    page.text(453, 272.25, QStringLiteral("Apply to next return."), 6);
    page.checkBox(511.74, 270.25);
    page.text(525, 272.25, QStringLiteral("Send a refund."), 6);

    page.partHeading(248, QStringLiteral("Part 2:"),
                     QStringLiteral("Tell us about your deposit schedule and tax liability for this quarter."), left,
                     right);
    page.text(left, 236,
              QStringLiteral("If you're unsure about whether you're a monthly schedule depositor or a semiweekly "
                             "schedule depositor, see section 11 of Pub. 15."),
              6.5);
    page.text(left + 2, 222, QStringLiteral("16"), 8, true);
    page.text(left + 18, 222, QStringLiteral("Check one:"), 6.5, true);
    page.checkBox(102.06, 211.93);
    page.paragraph(118, 226, 446,
                   QStringLiteral("Line 12 on this return is less than $2,500 or line 12 on the return for the prior "
                                  "quarter was less than $2,500, and you didn't incur a $100,000 next-day deposit "
                                  "obligation during the current quarter. If line 12 for the prior quarter was less "
                                  "than $2,500 but line 12 on this return is $100,000 or more, you must provide a "
                                  "record of your federal tax liability. If you're a monthly schedule depositor, "
                                  "complete the deposit schedule below; if you're a semiweekly schedule depositor, "
                                  "attach Schedule B (Form 941). Go to Part 3."),
                   6.5);
    page.checkBox(102.06, 163.69);
    page.paragraph(118, 177, 446,
                   QStringLiteral("You were a monthly schedule depositor for the entire quarter. Enter your tax "
                                  "liability for each month and total liability for the quarter, then go to Part 3."),
                   6.5);
    // The months are 22.32 and then 20.88 points apart, hence a list and not a step. Their boxes
    // and that of the total share the same x values, so the four amounts stand in one column from
    // 222.62 to 350.02.
    const std::pair<qreal, const char *> months[] = {{133.45, "Month 1"}, {111.13, "Month 2"}, {90.25, "Month 3"}};
    page.text(130, 146, QStringLiteral("Tax liability:"), 7, true);
    for (const auto &[y, words] : months) {
        page.text(170, y + 2.5, QString::fromUtf8(words), 7);
        amount(page, 226.62, 325.26, y);
    }
    // The words are at 67.93 + 2.5 = 70.43, the baseline that formLine() would give them; the same
    // holds for other texts on this form written beside a box.
    page.text(130, 70.43, QStringLiteral("Total liability for quarter"), 7, true);
    amount(page, 226.62, 325.26, 67.93);
    page.text(360, 70.43, QStringLiteral("Total must equal line 12."), 7, true);
    page.checkBox(102.06, 49.93);
    page.paragraph(118, 63, 446,
                   QStringLiteral("You were a semiweekly schedule depositor for any part of this quarter. Complete "
                                  "Schedule B (Form 941), Report of Tax Liability for Semiweekly Schedule Depositors, "
                                  "and attach it to Form 941. Go to Part 3."),
                   6.5);
    footer(page, QStringLiteral("Page 2"));
}

void drawReturnPage3(FormArtCanvas &page)
{
    continuationHeading(page, QStringLiteral("950922"));
    page.partHeading(
        682, QStringLiteral("Part 3:"),
        QStringLiteral("Tell us about your business. If a question does NOT apply to your business, leave it blank."),
        left, right);
    formLine(page, 665.53, QStringLiteral("17"),
             QStringLiteral(
                 "If your business has closed or you stopped paying wages . . . . . . . . . . . . . . . . . . . . ."));
    page.checkBox(475.74, 665.53);
    page.text(490, 667.53, QStringLiteral("Check here, and"), 6.5);
    page.text(left + 18, 648.59, QStringLiteral("enter the final date you paid wages"), lineText);
    // Month, day and year of the final wages, side by side.
    page.box(199.14, 646.09 - below, 72, boxHeight);
    // The two dividers split the 72 points into about 22 for the month, 19 for the day and 31 for
    // the year. They use the same foot and height as the box, so they meet its borders.
    page.line(221.24, 646.09 - below, 221.24, 646.09 - below + boxHeight, 0.5);
    page.line(240.20, 646.09 - below, 240.20, 646.09 - below + boxHeight, 0.5);
    page.text(274, 648.59, QStringLiteral("; also attach a statement to your return. See instructions."), lineText);
    formLine(
        page, 623.77, QStringLiteral("18"),
        QStringLiteral(
            "If you're a seasonal employer and you don't have to file a return for every quarter of the year . ."));
    page.checkBox(475.74, 623.77);
    page.text(490, 625.77, QStringLiteral("Check here."), 6.5);

    const ColumnLine lines[] = {
        {606.49, "19",
         "Qualified health plan expenses allocable to qualified sick leave wages for leave taken before April 1, 2021",
         ""},
        {586.33, "20",
         "Qualified health plan expenses allocable to qualified family leave wages for leave taken before April 1, "
         "2021",
         ""},
        {567.97, "21", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {549.61, "22", "Reserved for future use . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", ""},
        {531.61, "23", "Qualified sick leave wages for leave taken after March 31, 2021, and before October 1, 2021",
         ""},
        {513.61, "24", "Qualified health plan expenses allocable to qualified sick leave wages reported on line 23",
         ""},
        {489.85, "25", "Amounts under certain collectively bargained agreements allocable to qualified",
         "sick leave wages reported on line 23 . . . . . . . . . . . . . . . . . . . . . . ."},
        {465.37, "26", "Qualified family leave wages for leave taken after March 31, 2021, and before October 1, 2021",
         ""},
        {446.65, "27", "Qualified health plan expenses allocable to qualified family leave wages reported on line 26",
         ""},
        {422.89, "28", "Amounts under certain collectively bargained agreements allocable to qualified",
         "family leave wages reported on line 26 . . . . . . . . . . . . . . . . . . . . . . ."},
    };
    columnLines(page, lines);

    page.partHeading(400, QStringLiteral("Part 4:"), QStringLiteral("May we speak with your third-party designee?"),
                     left, right);
    page.text(left, 391,
              QStringLiteral("Do you want to allow an employee, a paid tax preparer, or another person to discuss "
                             "this return with the IRS? See the instructions for details."),
              6.5);
    page.checkBox(54, 368);
    page.text(68, 370, QStringLiteral("Yes."), 7, true);
    page.text(183, 383, QStringLiteral("Designee's name"), 5.5);
    page.text(403, 383, QStringLiteral("Phone number"), 5.5);
    page.entryBox(183, 368, 208);
    page.entryBox(403, 368, 162);
    page.text(90, 350,
              QStringLiteral("Select a 5-digit personal identification number (PIN) to use when talking to the IRS."),
              6.5);
    page.entryBox(403, 348, 80);
    page.checkBox(54, 330);
    page.text(68, 332, QStringLiteral("No."), 7, true);

    page.partHeading(314, QStringLiteral("Part 5:"),
                     QStringLiteral("Sign here. You MUST complete all three pages of Form 941 and SIGN it."), left,
                     right);
    page.paragraph(left, 306, right - left,
                   QStringLiteral("Under penalties of perjury, I declare that I have examined this return, including "
                                  "accompanying schedules and statements, and to the best of my knowledge and belief, "
                                  "it is true, correct, and complete. Declaration of preparer (other than taxpayer) is "
                                  "based on all information of which preparer has any knowledge."),
                   6.5);
    // The frame for the signature spans 232 to 278 and 36 to 316. The signing line inside it
    // starts at 100, clear of the two caption rows at the left, and ends 6 points before the right
    // border.
    page.box(left, 232, 280, 46, 1.0);
    page.text(left + 4, 266, QStringLiteral("Sign your"), 8, true);
    page.text(left + 4, 257, QStringLiteral("name here"), 8, true);
    page.line(100, 238, 310, 238, 0.5);
    page.text(330, 277.5, QStringLiteral("Print your name here"), 5.5);
    page.entryBox(333, 262, 232);
    page.text(330, 255.5, QStringLiteral("Print your title here"), 5.5);
    page.entryBox(333, 240, 232);
    page.text(left + 4, 216, QStringLiteral("Date"), 7, true);
    // One box for the whole date. The slashes at 100 and 130 are part of the art, so a date set in
    // it has to leave those places free.
    page.box(70, 213, 100, boxHeight);
    page.text(100, 217, QStringLiteral("/"), 8);
    page.text(130, 217, QStringLiteral("/"), 8);
    page.text(330, 229.5, QStringLiteral("Best daytime phone"), 5.5);
    page.entryBox(333, 214, 232);

    page.line(left, 196, right, 196, 1.0);
    page.text(left, 186, QStringLiteral("Paid Preparer Use Only"), 8, true);
    page.checkBox(470, 184);
    page.text(484, 186, QStringLiteral("Check if you're self-employed"), 6);
    // Each row pairs a wide entry at the left with a narrow one at the right, on the same y. The
    // caption of the third row is cut in the middle, since it is too long for the space before
    // 122.94; its second half is written after the loop.
    const std::tuple<qreal, const char *, const char *> rows[] = {{159.37, "Preparer's name", "PTIN"},
                                                                  {135.25, "Preparer's signature", "Date"},
                                                                  {111.13, "Firm's name (or yours", "EIN"},
                                                                  {87.37, "Address", "Phone"}};
    for (const auto &[y, name, field] : rows) {
        page.text(left, y + 2.5, QString::fromUtf8(name), 6.5);
        page.entryBox(122.94, y, 236);
        page.text(400, y + 2.5, QString::fromUtf8(field), 6.5);
        page.entryBox(446.94, y, 118);
    }
    // Completes "Firm's name (or yours", 7 points under that row's baseline of 111.13 + 2.5 =
    // 113.63. It has its own fixed y, so it must follow when that row moves.
    page.text(left, 106.63, QStringLiteral("if self-employed)"), 6.5);
    page.text(left, 68.27, QStringLiteral("City"), 6.5);
    // The city and state together take the width of the single entries above them: the state ends
    // at 338.94 + 20 = 358.94, as they do at 122.94 + 236.
    page.entryBox(122.94, 65.77, 180);
    page.text(306, 68.27, QStringLiteral("State"), 6.5);
    page.entryBox(338.94, 65.77, 20);
    page.text(400, 68.27, QStringLiteral("ZIP code"), 6.5);
    page.entryBox(446.94, 65.77, 118);
    page.line(left, 54, right, 54, 0.5);
    footer(page, QStringLiteral("Page 3"));
}

// Uses the same points as the other pages. The lower resolution comes in only through the canvas
// that main builds, so no coordinate here is halved.
void drawScheduleB(FormArtCanvas &page)
{
    titleBlock(page,
               {QStringLiteral("Schedule B (Form 941):"), 12, QStringLiteral("(Rev. January 2017)"),
                QStringLiteral("Report of Tax Liability for Semiweekly Schedule Depositors"), 10,
                QStringLiteral("960311")},
               698);

    page.text(left, 677, QStringLiteral("Employer identification"), caption, true);
    page.text(left, 669, QStringLiteral("number (EIN)"), caption, true);
    einBoxes(page, {143.10, 169.02, 205.74, 230.94, 257.58, 282.78, 308.70, 335.34, 359.10}, 669.85);
    page.text(left, 651, QStringLiteral("Name (not your trade name)"), caption);
    page.entryBox(125.10, 648.25, 268);
    page.text(left, 629, QStringLiteral("Calendar year"), caption, true);
    // The four digits of the year, boxed like the EIN digits: 16 wide, starting 4 points before
    // the digit.
    for (const qreal x : {143.10, 169.02, 192.78, 216.54})
        page.box(x - 4, 626.65 - below, 16, boxHeight);
    page.text(242, 629, QStringLiteral("(Also check quarter)"), caption);

    quarterBox(page, QRectF(404, 584, 160, 110), QStringLiteral("Report for this Quarter..."), 416.70,
               {644.65, 626.65, 608.65, 590.65});

    page.paragraph(left, 578, right - left,
                   QStringLiteral("Use this schedule to show your TAX LIABILITY for the quarter; don't use it to show "
                                  "your deposits. When you file this form with Form 941 or Form 941-SS, don't change "
                                  "your tax liability by adjustments reported on any Forms 941-X or 944-X. You must "
                                  "fill out this form and attach it to Form 941 or Form 941-SS if you're a semiweekly "
                                  "schedule depositor or became one because your accumulated tax liability on any day "
                                  "was $100,000 or more. Write your daily tax liability on the numbered space that "
                                  "corresponds to the date wages were paid. See Section 11 in Pub. 15 for details."),
                   7);

    // Day d of each month: column (d - 1) / 8, row (d - 1) % 8, as the program places it.
    const qreal dollarsX[] = {32.94, 138.06, 241.74, 346.86};
    const qreal centsX[] = {102.06, 205.02, 309.42, 414.54};
    // Rows are 18 points apart except the last, which is only 16.56 under the one before, so the
    // heights are listed. They are a common base for all months, not the final position of any
    // row.
    const qreal rowY[] = {492.01, 474.01, 456.01, 438.01, 420.01, 402.01, 384.01, 367.45};
    // Subtracted from rowY. Even the first month is lowered, by 7.20, which puts its first row at
    // 484.81; each later month is a further 155.52 down.
    const qreal monthOffset[] = {7.20, 162.72, 318.24};
    // Final heights, to which monthOffset is not applied: the steps of 156.24 and 159.12 differ
    // from the 155.52 between the months' day rows.
    const qreal totalY[] = {461.05, 304.81, 145.69};
    for (int month = 0; month < 3; ++month) {
        // The month's heading sits between the rows of the month before and its own first row.
        const qreal rowsTop = rowY[0] - monthOffset[month] + 13;
        page.line(left - 3, rowsTop + 12.5, right, rowsTop + 12.5, 0.8);
        page.text(left, rowsTop + 3.2, QStringLiteral("Month %1").arg(month + 1), 7.5, true);
        // The same 31 spaces are drawn for each month, because the blank form serves any quarter
        // and cannot know which months are shorter.
        for (int day = 1; day <= 31; ++day) {
            // Integer division fills the columns downwards. Day 8 gives column 0, row 7; day 9
            // gives column 1, row 0; day 31 gives column 3, row 6, so the lowest place of the last
            // column stays empty.
            const int column = (day - 1) / 8;
            const qreal y = rowY[(day - 1) % 8] - monthOffset[month];
            // These cells do not use amount(): they are tighter, 14.5 high and with only half a
            // point before the dollars, so that four columns fit. The first runs from 32.44 to
            // 126.82, before the second begins at 137.56, and the fourth ends at 439.30, just
            // short of the month's total at 441.50.
            const qreal from = dollarsX[column] - 0.5;
            page.box(from, y - 1.5, centsX[column] + centsWidth + 1 - from, 14.5, 0.5);
            page.line(centsX[column] - 1.5, y - 1.5, centsX[column] - 1.5, y + 13, 0.4);
            page.dot(centsX[column] - 1.5, y + 0.8, 0.6);
            // The day is set small and high in the cell's left corner, so that it disturbs the
            // amount printed in the same cell as little as possible.
            page.text(dollarsX[column] + 1, y + 8.3, QString::number(day), 5, true);
        }
        // The caption is 4 points above its box, whose top is 13.5 above the total's y.
        page.text(445.5, totalY[month] + 17.5, QStringLiteral("Tax liability for Month %1").arg(month + 1), 7, true);
        amount(page, 445.50, 540.54, totalY[month]);
    }
    page.line(left - 3, 32, right, 32, 0.8);
    page.text(left, 20,
              QStringLiteral("Fill in your total liability for the quarter (Month 1 + Month 2 + Month 3) = Total tax "
                             "liability for the quarter"),
              6);
    page.text(left, 11, QStringLiteral("Total must equal line 12 on Form 941 or line 10 on Form 941-SS."), 6, true);
    // The quarter's total lines up with the month totals by using their x values. Its box runs
    // from 9.99 to 25.99, between the closing rule at 32 and the art's bottom at 6.49, which
    // leaves little room to move it.
    amount(page, 445.50, 540.54, 12.49);
    page.textRight(436, 11, QStringLiteral("Schedule B (Form 941) (Rev. 1-2017)"), 6, true);
}

// The upper part of the sheet is reading matter in two columns, 36 to 286 and 310 to 564. The
// voucher itself lies under the dotted line at 214, and only there do positions have to agree with
// printed values.
void drawVoucher(FormArtCanvas &page)
{
    page.text(left, 712, QStringLiteral("Form 941-V,"), 12, true);
    page.text(left, 700, QStringLiteral("Payment Voucher"), 12, true);
    page.text(left, 680, QStringLiteral("Purpose of Form"), 9, true);
    page.paragraph(left, 674, 250,
                   QStringLiteral("Complete Form 941-V if you're making a payment with Form 941. We will use the "
                                  "completed voucher to credit your payment more promptly and accurately, and to "
                                  "improve our service to you."),
                   7.5);
    page.text(left, 630, QStringLiteral("Making Payments With Form 941"), 9, true);
    page.paragraph(
        left, 624, 250,
        QStringLiteral("To avoid a penalty, make your payment with Form 941 only if: your total taxes after "
                       "adjustments and nonrefundable credits (Form 941, line 12) for either the current "
                       "quarter or the preceding quarter are less than $2,500, you didn't incur a $100,000 "
                       "next-day deposit obligation during the current quarter, and you're paying in full "
                       "with a timely filed return; or you're a monthly schedule depositor making a payment "
                       "in accordance with the Accuracy of Deposits Rule.\n\n"
                       "Otherwise, you must make deposits by electronic funds transfer. See section 11 of "
                       "Pub. 15 for deposit instructions. Don't use Form 941-V to make federal tax deposits."),
        7.5);
    page.text(310, 680, QStringLiteral("Specific Instructions"), 9, true);
    page.paragraph(
        310, 674, 254,
        QStringLiteral("Box 1\u2014Employer identification number (EIN). If you don't have an EIN, you "
                       "may apply for one online. Enter your EIN in the boxes.\n\n"
                       "Box 2\u2014Amount paid. Enter the amount paid with Form 941.\n\n"
                       "Box 3\u2014Tax period. Darken the circle identifying the quarter for which the "
                       "payment is made. Darken only one circle.\n\n"
                       "Box 4\u2014Name and address. Enter your name and address as shown on Form 941.\n\n"
                       "Enclose your check or money order made payable to \u201cUnited States Treasury.\u201d "
                       "Be sure to enter your EIN, \u201cForm 941,\u201d and the tax period on your check or "
                       "money order. Don't send cash. Don't staple Form 941-V or your payment to Form 941 "
                       "(or to each other)."),
        7.5);

    page.dottedLine(left, 214, right, 214);
    page.textCentred(300, 218, QStringLiteral("\u2702  Detach Here and Mail With Your Payment and Form 941.  \u2702"),
                     7, true);
    page.line(left, 200, right, 200, 1.0);
    page.text(left, 182, QStringLiteral("941-V"), 14, true);
    page.text(left, 172, QStringLiteral("Department of the Treasury"), 5.5);
    page.text(left, 166, QStringLiteral("Internal Revenue Service"), 5.5);
    page.textCentred(330, 186, QStringLiteral("Payment Voucher"), 12, true);
    page.textCentred(330, 176, QStringLiteral("Don't staple this voucher or your payment to Form 941."), 7, true);
    page.textRight(right, 188, QStringLiteral("OMB No. 1545-0029"), 6);
    page.textRight(right, 172, QStringLiteral("2023"), 14, true);
    page.line(left, 164, right, 164, 1.0);
    // Parts the EIN and tax period on the left from the amount and address on the right. It runs
    // exactly between the rules at 164 and 40, so all three must be moved together.
    page.line(212, 40, 212, 164, 0.6);
    page.line(left, 40, right, 40, 1.0);

    page.text(left + 2, 156, QStringLiteral("1"), 8, true);
    page.text(left + 10, 156, QStringLiteral("Enter your employer identification number (EIN)."), 5.5);
    // Here the EIN is printed in two groups, so there are two boxes: a narrow one for the first
    // two digits, ending at 73.82, and a wide one for the other seven from 99.34. The dash from 80
    // to 93 lies in the gap.
    page.box(39.58, 139.93 - below, 34.24, boxHeight);
    page.line(80, 146, 93, 146, 1.0);
    page.box(99.34, 139.93 - below, 106.24, boxHeight);

    page.text(216, 156, QStringLiteral("2"), 8, true);
    page.text(226, 156, QStringLiteral("Enter the amount of your payment."), 8, true);
    page.text(226, 147, QStringLiteral("Make your check or money order payable to \u201cUnited States Treasury.\u201d"),
              5.5);
    // Drawn by hand because the box must reach the art's edge. With the divider at 535.66 the
    // cents would start at 537.66, and amount() would end the box at 562.42. The divider and the
    // point still follow its pattern, the point being half a point above y.
    page.box(440.06, 141.37 - below, edge - 440.06, boxHeight);
    page.line(535.66, 141.37 - below, 535.66, 141.37 - below + boxHeight, 0.5);
    page.dot(535.66, 141.87, 0.8);
    page.text(480, 158, QStringLiteral("Dollars"), 6);
    page.text(546, 158, QStringLiteral("Cents"), 6);
    // Starts at the vertical rule and not at the left margin, so it separates the amount from the
    // address only; the EIN and the tax period stay in one field.
    page.line(212, 136, right, 136, 0.6);

    page.text(left + 2, 126, QStringLiteral("3"), 8, true);
    page.text(left + 10, 126, QStringLiteral("Tax Period"), 7, true);
    // Each pair is the lower left corner of the quarter's mark, not the centre of its circle. The
    // first and second quarters are stacked at the left and the other two at the right, and the
    // two upper circles differ slightly in height.
    const std::tuple<qreal, qreal, const char *> quarters[] = {{43.02, 106.09, "1st Quarter"},
                                                               {43.02, 74.41, "2nd Quarter"},
                                                               {129.06, 104.65, "3rd Quarter"},
                                                               {129.06, 74.41, "4th Quarter"}};
    for (const auto &[x, y, words] : quarters) {
        // Moves from the corner to the centre: a mark 15.12 points across, placed at (x, y), has
        // its middle at 7.56 both ways and so sits centred in this ring.
        page.ring(x + 7.56, y + 7.56, 8);
        page.text(x + 19, y + 5, QString::fromUtf8(words), 6.5);
    }

    page.text(216, 130.5, QStringLiteral("4"), 8, true);
    page.text(226, 130.5, QStringLiteral("Enter your business name (individual name if sole proprietor)."), 5.5);
    page.line(230, 116, right, 116, 0.5);
    page.text(226, 109, QStringLiteral("Enter your address."), 5.5);
    page.line(230, 94.5, right, 94.5, 0.5);
    page.text(226, 85,
              QStringLiteral("Enter your city, state, and ZIP code; or your city, foreign country name, foreign "
                             "province/county, and foreign postal code."),
              5.5);
    page.line(230, 70, right, 70, 0.5);
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the application object, which picks its platform plugin while it is being
    // constructed. The offscreen platform lets the tool run where there is no display, for example
    // in a build job.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed although no window is shown, because Qt's fonts and text drawing depend on it. It
    // takes argc by reference and removes the options it recognises, so the check that follows
    // counts only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawform941 <output folder>\n");
        // Exit code 2 means wrong usage and 1 a file that could not be written, so a calling
        // script can tell them apart.
        return 2;
    }
    // The argument arrives in the system's own encoding, hence the local conversion. The folder is
    // not created here and is expected to exist already.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Ties each file name to its resolution and drawing function. Only Schedule B has the smaller
    // size; giving a page the wrong one would still draw it completely, but the program's cut
    // would no longer fit the image.
    const std::tuple<const char *, Resolution, std::function<void(FormArtCanvas &)>> pages[] = {
        {"941.png", pageResolution, drawReturnPage1},   {"9412.png", pageResolution, drawReturnPage2},
        {"94122.png", pageResolution, drawReturnPage3}, {"941B.png", scheduleResolution, drawScheduleB},
        {"941V.png", pageResolution, drawVoucher},
    };
    for (const auto &[name, resolution, draw] : pages) {
        // A fresh canvas for each entry, so nothing drawn on one page carries over to the next.
        // Margin, left edge, top and scale together map points to pixels, after which the drawing
        // function needs no knowledge of the resolution.
        FormArtCanvas page(resolution.image(), resolution.margin, resolution.artLeft(), artTop, resolution.scale());
        draw(page);
        // The first failure ends the run. Files written before it stay in the folder, so after
        // exit code 1 the set may be a mix of new and old art.
        if (!page.save(folder.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "drawform941: cannot write %s\n", name);
            return 1;
        }
    }
    // The voucher's quarter mark: a filled circle of 64 pixels.
    FormArtCanvas dot(QSize(64, 64), 0, 0, 64, 1);
    // The size of 30 stays under the 32 units from the centre to the image's border, which keeps
    // the smoothed rim of the dot from being cut off.
    dot.dot(32, 32, 30);
    if (!dot.save(folder.filePath(QStringLiteral("blackdot.png")))) {
        std::fprintf(stderr, "drawform941: cannot write blackdot.png\n");
        return 1;
    }
    return 0;
}
