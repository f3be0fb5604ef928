// Draws our own art of the four pages of Form 940 for 2023 (the return, its
// second page, the payment voucher and its notice page) as PNG files, laid out
// after the published form so that every value the program prints lands in its
// box. Usage: drawform940 <output folder>
#include "FormArtCanvas.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

// The program cuts 2250 x 3039 pixels at (150, 150) out of each page and draws
// them 537.27 x 725.67 points large with their bottom-left corner at (30.85, 6.49)
// of the 576 x 734 form band.
constexpr int margin = 150;
// The page ends at the cut's right and bottom edges: 150 + 2250 = 2400 wide and 150 + 3039 = 3189
// high. There is a margin only at the left and the top, so a change of margin or of the cut has to
// be carried into both numbers.
const QSize pageSize(2400, 3189);
// The cut's left edge in points of the form band. An x of 36 therefore lies (36 - 30.85) * 4.188,
// about 22 pixels, to the right of that edge.
constexpr qreal artLeft = 30.85;
// Form coordinates count upwards, so the cut's top edge is its bottom plus its height, 732.16. In
// the page functions a greater y stands higher on the page.
constexpr qreal artTop = 6.49 + 725.67;
// Pixels per point, about 4.188, taken from the width. The height gives the same, since 725.67 *
// 4.188 is about 3039, so one factor serves both directions; a cut of other proportions would
// stretch the picture.
constexpr qreal scale = 2250.0 / 537.27;

// The art runs from 30.85 to 30.85 + 537.27 = 568.12, so rules drawn from 36 to 564 keep about 5
// points free on the left and 4 on the right and are not cut off.
constexpr qreal left = 36;
constexpr qreal right = 564;
constexpr qreal caption = 7;  // captions of boxes
constexpr qreal lineText = 8; // the form's line texts

// A numbered line: its number in bold and its text, baseline 2.5 above the value's label.
void formLine(FormArtCanvas &page, qreal y, const QString &number, const QString &words)
{
    page.text(left + 2, y + 2.5, number, lineText, true);
    page.text(left + 18, y + 2.5, words, lineText);
}

// Closes pages 1, 2 and 4; the voucher page goes without it. The rule at 24 has to stay below the
// lowest entries, the check boxes of page 1 at 32.65, and the texts at 14 above the art's bottom
// edge at 6.49.
void footer(FormArtCanvas &page, const QString &middle, const QString &rightText)
{
    page.line(left, 24, right, 24, 1.2);
    page.text(left, 14, middle, 6.5);
    page.textRight(right, 14, rightText, 8, true);
}

// Works down the page in blocks with fixed coordinates. Nothing flows, so moving one block leaves
// the next where it is, and the words of a line, its box and its repeated number have to be moved
// together.
void drawPage1(FormArtCanvas &page)
{
    page.text(left, 712, QStringLiteral("Form 940 for 2023:"), 14, true);
    page.text(178, 716, QStringLiteral("Employer's Annual Federal Unemployment (FUTA) Tax Return"), 10.5, true);
    page.text(178, 706, QStringLiteral("Department of the Treasury \u2014 Internal Revenue Service"), 7);
    page.textRight(right, 716, QStringLiteral("OMB No. 1545-0029"), 7);
    page.line(left, 702, right, 702, 1.2);

    // Who the employer is.
    page.box(left, 570, 372, 128);
    page.text(left + 4, 692, QStringLiteral("Employer identification"), caption, true);
    page.text(left + 4, 684, QStringLiteral("number (EIN)"), caption, true);
    // The places of the nine EIN digits, two and then seven. A box starts 4 points before its
    // digit and is 19 wide, so the second ends at 174.78 - 4 + 19 = 189.78 and the third starts at
    // 209.66, which leaves room for the dash. The steps between digits are uneven, so the places
    // cannot be computed from one pitch.
    const qreal digits[] = {148.14, 174.78, 213.66, 238.14, 263.34, 288.54, 313.02, 339.66, 364.14};
    for (const qreal x : digits)
        page.box(x - 4, 679, 19, 16);
    // Half way up the digit boxes: 679 + 16 / 2 = 687.
    page.line(197, 687, 205, 687, 1.0);
    page.text(left + 4, 666, QStringLiteral("Name (not your trade name)"), caption);
    // The widths make the name, trade name and street boxes end together inside the frame, whose
    // right edge is 36 + 372 = 408: 132.30 + 272, 112.14 + 292 and 73.26 + 331 all come to about
    // 404. A box moved to the left needs as much more width.
    page.entryBox(132.30, 662.65, 272);
    page.text(left + 4, 643, QStringLiteral("Trade name (if any)"), caption);
    page.entryBox(112.14, 639.61, 292);
    page.text(left + 4, 620, QStringLiteral("Address"), caption);
    page.entryBox(73.26, 616.57, 331);
    page.text(76, 607,
              QStringLiteral("Number          Street                                        Suite or room number"), 6);
    // City, state and ZIP code share a row without touching: the city ends at 75.42 + 192 =
    // 267.42, before the state's 271.26, and the state ends at 309.26, before the ZIP code's
    // 313.02.
    page.entryBox(75.42, 580.57, 192);
    page.entryBox(271.26, 580.57, 38);
    page.entryBox(313.02, 580.57, 92);
    page.text(76, 573, QStringLiteral("City"), 6);
    page.text(272, 573, QStringLiteral("State"), 6);
    page.text(314, 573, QStringLiteral("ZIP code"), 6);

    // Type of return.
    page.box(412, 598, 152, 100);
    page.text(416, 688, QStringLiteral("Type of Return"), 8, true);
    page.text(416, 679, QStringLiteral("(Check all that apply.)"), 6.5);
    // An entry holds one row of words, so the fourth breaks off after "or" and the text following
    // the loop finishes it at 600, about 6.5 points below the first row.
    const std::pair<qreal, const char *> types[] = {{659.05, "a. Amended"},
                                                    {641.77, "b. Successor employer"},
                                                    {623.77, "c. No payments to employees in 2023"},
                                                    {605.05, "d. Final: business closed or"}};
    for (const auto &[y, words] : types) {
        page.checkBox(419.58, y);
        page.text(433, y + 1.5, QString::fromUtf8(words), 6);
    }
    page.text(433, 600, QStringLiteral("stopped paying wages"), 6);
    page.text(
        left, 558,
        QStringLiteral(
            "Read the separate instructions before you complete this form. Please type or print within the boxes."),
        7, true);

    page.partHeading(500, QStringLiteral("Part 1:"),
                     QStringLiteral("Tell us about your return. If any line does NOT apply, leave it blank."));
    formLine(page, 482.65, QStringLiteral("1a"),
             QStringLiteral(
                 "If you had to pay state unemployment tax in one state only, enter the state abbreviation . . ."));
    // Two boxes, 32.40 points apart, for the two letters of the state's abbreviation.
    page.entryBox(452.70, 482.65, 20);
    page.entryBox(485.10, 482.65, 20);
    formLine(page, 456.73, QStringLiteral("1b"),
             QStringLiteral(
                 "If you had to pay state unemployment tax in more than one state, you are a multi-state employer"));
    page.checkBox(446.94, 456.73);
    page.text(460, 458.2, QStringLiteral("Check here. Complete Schedule A."), 6.5);
    formLine(page, 439.45, QStringLiteral("2"),
             QStringLiteral("If you paid wages in a state that is subject to CREDIT REDUCTION . . . . . . . . . . ."));
    page.checkBox(446.94, 439.45);
    page.text(460, 440.9, QStringLiteral("Check here. Complete Schedule A."), 6.5);

    page.partHeading(
        415, QStringLiteral("Part 2:"),
        QStringLiteral("Determine your FUTA tax before adjustments. If any line does NOT apply, leave it blank."));
    formLine(page, 397.69, QStringLiteral("3"),
             QStringLiteral("Total payments to all employees . . . . . . . . . . . . . . . . . . . . . . . . . ."));
    page.amountBox(451.98, 536.94, 397.69);
    page.text(430, 400.2, QStringLiteral("3"), lineText, true);
    formLine(page, 383.29, QStringLiteral("4"), QStringLiteral("Payments exempt from FUTA tax . . . . . . . . ."));
    page.amountBox(307.98, 398.70, 383.29);
    page.text(286, 385.8, QStringLiteral("4"), lineText, true);
    page.text(left + 18, 362, QStringLiteral("Check all that apply:"), 6.5);
    // A grid of three columns and two rows: 4a and 4b share x 151.74, 4c and 4d share 301.50, and
    // 4e stands alone at 424.62. The words start 14 points after their box and have to end before
    // the next column's box.
    const std::tuple<qreal, qreal, const char *> exemptions[] = {{151.74, 360.25, "4a  Fringe benefits"},
                                                                 {151.74, 348.01, "4b  Group-term life insurance"},
                                                                 {301.50, 360.25, "4c  Retirement/Pension"},
                                                                 {301.50, 348.01, "4d  Dependent care"},
                                                                 {424.62, 360.25, "4e  Other"}};
    for (const auto &[x, y, words] : exemptions) {
        page.checkBox(x, y);
        page.text(x + 14, y + 1.5, QString::fromUtf8(words), 6.5);
    }
    formLine(page, 328.57, QStringLiteral("5"), QStringLiteral("Total of payments made to each employee in"));
    page.text(left + 18, 322, QStringLiteral("excess of $7,000 . . . . . . . . . . . . . . . . . . ."), lineText);
    page.amountBox(307.98, 398.70, 328.57);
    page.text(286, 331.1, QStringLiteral("5"), lineText, true);
    const std::tuple<qreal, const char *, const char *> totals[] = {
        {308.41, "6", "Subtotal (line 4 + line 5 = line 6) . . . . . . . . . . . . . . . . . . . . ."},
        {283.93, "7", "Total taxable FUTA wages (line 3 \u2013 line 6 = line 7). See instructions . . . . . ."},
        {259.45, "8", "FUTA tax before adjustments (line 7 x 0.006 = line 8) . . . . . . . . . . . ."},
    };
    for (const auto &[y, number, words] : totals) {
        formLine(page, y, QString::fromUtf8(number), QString::fromUtf8(words));
        page.amountBox(445.50, 536.94, y);
        page.text(424, y + 2.5, QString::fromUtf8(number), lineText, true);
    }

    page.partHeading(238, QStringLiteral("Part 3:"),
                     QStringLiteral("Determine your adjustments. If any line does NOT apply, leave it blank."));
    formLine(page, 219.13, QStringLiteral("9"),
             QStringLiteral("If ALL of the taxable FUTA wages you paid were excluded from state unemployment tax,"));
    page.text(left + 18, 211,
              QStringLiteral("multiply line 7 by 0.054 (line 7 x 0.054 = line 9). Go to line 12 . . . ."), lineText);
    formLine(
        page, 190.33, QStringLiteral("10"),
        QStringLiteral("If SOME of the taxable FUTA wages you paid were excluded from state unemployment tax, OR"));
    page.text(left + 18, 182,
              QStringLiteral("you paid ANY state unemployment tax late, enter line 7 of the worksheet . ."), lineText);
    formLine(page, 168.01, QStringLiteral("11"),
             QStringLiteral("If credit reduction applies, enter the total from Schedule A . . . . ."));
    // The three pairs must have one type for the list to compile. Deduction turns "9" and "10"
    // into const char * in spite of their different lengths, but a y written without a decimal
    // point would make a pair of int and break the list.
    for (const auto &[y, number] : {std::pair{219.13, "9"}, std::pair{190.33, "10"}, std::pair{168.01, "11"}}) {
        page.amountBox(445.50, 536.94, y);
        page.text(422, y + 2.5, QString::fromUtf8(number), lineText, true);
    }

    page.partHeading(
        150, QStringLiteral("Part 4:"),
        QStringLiteral(
            "Determine your FUTA tax and balance due or overpayment. If any line does NOT apply, leave it blank."));
    formLine(page, 132.73, QStringLiteral("12"),
             QStringLiteral("Total FUTA tax after adjustments (lines 8 + 9 + 10 + 11 = line 12) . . . . . ."));
    formLine(page, 106.81, QStringLiteral("13"),
             QStringLiteral("FUTA tax deposited for the year, including any overpayment applied from a prior year"));
    // The words stand at 80 and the amount at 70.81, so that this row and the two remarks at 72
    // and 64 fit beside one box. With 70.81 here the words would come to 73.31 and run into the
    // first remark.
    formLine(page, 80, QStringLiteral("14"),
             QStringLiteral("Balance due. If line 12 is more than line 13, enter the excess on line 14."));
    page.text(left + 22, 72, QStringLiteral("\u2022 If line 14 is more than $500, you must deposit your tax."), 7);
    page.text(left + 22, 64,
              QStringLiteral("\u2022 If line 14 is $500 or less, you may pay with this return. See instructions . ."),
              7);
    formLine(page, 46.33, QStringLiteral("15"),
             QStringLiteral(
                 "Overpayment. If line 13 is more than line 12, enter the excess on line 15 and check a box below"));
    for (const auto &[y, number] :
         {std::pair{132.73, "12"}, std::pair{106.81, "13"}, std::pair{70.81, "14"}, std::pair{46.33, "15"}}) {
        page.amountBox(445.50, 536.94, y);
        page.text(422, y + 2.5, QString::fromUtf8(number), lineText, true);
    }
    page.checkBox(390.06, 32.65);
    page.text(404, 34, QStringLiteral("Apply to next return."), 7);
    page.checkBox(483.66, 32.65);
    page.text(497, 34, QStringLiteral("Send a refund."), 7);
    footer(page,
           QStringLiteral("You MUST complete both pages of this form and SIGN it.    For Privacy Act and Paperwork "
                          "Reduction Act Notice, see the back of the Payment Voucher."),
           QStringLiteral("Form 940 (2023)"));
}

// Repeats the name and the EIN at the top, then draws Parts 5 to 7 and the preparer's block. It
// uses the same edges and upward y as page 1 but needs nothing that page 1 has drawn.
void drawPage2(FormArtCanvas &page)
{
    page.text(left, 716, QStringLiteral("Name (not your trade name)"), caption);
    page.entryBox(35.10, 697.93, 340);
    page.text(392, 716, QStringLiteral("Employer identification number (EIN)"), caption);
    // Here the EIN has one box for its first part and one for the rest, not a box for each digit.
    // The first ends at 396.54 + 34 = 430.54 and the second starts at 456.30, with the dash from
    // 434 to 446 between them.
    page.entryBox(396.54, 697.93, 34);
    page.line(434, 703, 446, 703, 1.0);
    page.entryBox(456.30, 697.93, 104);
    page.textRight(right, 726, QStringLiteral("Form 940 (2023)"), 7);

    page.partHeading(
        665, QStringLiteral("Part 5:"),
        QStringLiteral(
            "Report your FUTA tax liability by quarter only if line 12 is more than $500. If not, go to Part 6."));
    page.text(left + 2, 654, QStringLiteral("16"), lineText, true);
    page.text(left + 18, 654,
              QStringLiteral("Report the amount of your FUTA tax liability for each quarter; do NOT enter the amount"),
              lineText);
    page.text(left + 18, 645,
              QStringLiteral("you deposited. If you had no liability for a quarter, leave the line blank."), lineText);
    // The quarters do not go through formLine because their number is part of the words and they
    // are indented by 30 points. They keep its lift of 2.5, so words and amounts line up as on the
    // other lines.
    const std::pair<qreal, const char *> quarters[] = {{632.41, "16a  1st quarter (January 1 \u2013 March 31)"},
                                                       {608.65, "16b  2nd quarter (April 1 \u2013 June 30)"},
                                                       {584.17, "16c  3rd quarter (July 1 \u2013 September 30)"},
                                                       {560.41, "16d  4th quarter (October 1 \u2013 December 31)"}};
    for (const auto &[y, words] : quarters) {
        page.text(left + 30, y + 2.5, QString::fromUtf8(words), lineText);
        page.amountBox(341.10, 434.70, y);
    }
    formLine(page, 536.65, QStringLiteral("17"),
             QStringLiteral("Total tax liability for the year (lines 16a + 16b + 16c + 16d = line 17)"));
    // The same two x values as the quarters put the total in their column, and 560.41 - 536.65 =
    // 23.76 keeps the distance between the third and fourth quarters.
    page.amountBox(341.10, 434.70, 536.65);
    page.text(466, 539, QStringLiteral("Total must equal line 12."), 7, true);

    page.partHeading(505, QStringLiteral("Part 6:"), QStringLiteral("May we speak with your third-party designee?"));
    page.paragraph(
        left + 4, 498, 520,
        QStringLiteral("Do you want to allow an employee, a paid tax preparer, or another person to discuss this "
                       "return with the IRS? See the instructions for details."),
        7.5);
    page.checkBox(left + 8, 470);
    page.text(left + 22, 471.5, QStringLiteral("Yes.   Designee's name and phone number"), 7.5);
    // This box covers 466 to 482 and the PIN box below it 448 to 464, so 2 points stay free
    // between them. Making either one taller closes that gap.
    page.box(250, 466, 314, 16);
    page.text(left + 40, 452,
              QStringLiteral("Select a 5-digit personal identification number (PIN) to use when talking to the IRS."),
              7.5);
    page.box(420, 448, 90, 16);
    page.checkBox(left + 8, 432);
    page.text(left + 22, 433.5, QStringLiteral("No."), 7.5);

    page.partHeading(410, QStringLiteral("Part 7:"),
                     QStringLiteral("Sign here. You MUST complete both pages of this form and SIGN it."));
    page.paragraph(
        left + 4, 404, 524,
        QStringLiteral("Under penalties of perjury, I declare that I have examined this return, including "
                       "accompanying schedules and statements, and to the best of my knowledge and belief, it is "
                       "true, correct, and complete, and that no part of any payment made to a state "
                       "unemployment fund claimed as a credit was, or is to be, deducted from the payments made "
                       "to employees. Declaration of preparer (other than taxpayer) is based on all information "
                       "of which preparer has any knowledge."),
        7);
    // Rows 26 points apart with boxes 18 high leave 8 points between them. The boxes end at 120 +
    // 200 = 320, short of the date and phone captions at 336, whose own boxes repeat the y values
    // 352 and 326 and have to move with these rows.
    const std::pair<qreal, const char *> signer[]
        = {{352, "Sign your name here"}, {326, "Print your name here"}, {300, "Print your title here"}};
    for (const auto &[y, words] : signer) {
        page.text(left + 4, y + 4, QString::fromUtf8(words), caption);
        page.box(120, y, 200, 18);
    }
    page.text(336, 356, QStringLiteral("Date"), caption);
    page.box(360, 352, 100, 18);
    page.text(336, 330, QStringLiteral("Best daytime phone"), caption);
    page.box(410, 326, 150, 18);

    // The grey band comes first because the title, the check box and its words lie on it and would
    // be covered if it were drawn after them.
    page.fill(left, 232, right - left, 12, 215);
    page.text(left + 4, 235, QStringLiteral("Paid Preparer Use Only"), 9, true);
    page.checkBox(520, 234);
    page.text(400, 236, QStringLiteral("Check if you are self-employed"), 7);
    // The distances between these rows differ, 30.60 points twice and then 23.76, so each row
    // carries its own y.
    const std::tuple<qreal, const char *, const char *> rows[] = {
        {209.05, "Preparer's name", "PTIN"},
        {178.45, "Preparer's signature", "Date"},
        {147.85, "Firm's name (or yours if self-employed)", "EIN"},
        {124.09, "Address", "Phone"},
    };
    for (const auto &[y, leftCaption, rightCaption] : rows) {
        // The left captions get a width of 100, from 40 to 140, to end before the box at 144.54.
        // The long one for the firm's name does not fit that width in one row, which is why a
        // paragraph is used and starts 14 points above the box's y.
        page.paragraph(left + 4, y + 14, 100, QString::fromUtf8(leftCaption), caption);
        page.entryBox(144.54, y, 232);
        page.text(400, y + 3, QString::fromUtf8(rightCaption), caption);
        page.entryBox(446.94, y, 117);
    }
    page.text(left + 4, 104, QStringLiteral("City"), caption);
    // Three entries share this row, so the boxes are narrower but keep the outer edges of the rows
    // above: the state ends at 302.94 + 74 = 376.94, close to their 376.54, and the ZIP code takes
    // over their right column.
    page.entryBox(144.54, 101.05, 126);
    page.text(276, 104, QStringLiteral("State"), caption);
    page.entryBox(302.94, 101.05, 74);
    page.text(400, 104, QStringLiteral("ZIP code"), caption);
    page.entryBox(446.94, 101.05, 117);
    // The frame reaches from 92 to 244, the top of the band at 232 + 12, and so closes round the
    // whole preparer's block.
    page.box(left, 92, right - left, 152);
    footer(page, QStringLiteral("Page 2"), QStringLiteral("Form 940 (2023)"));
}

// The upper part explains the voucher in two columns and the lower part, below the dotted line at
// 190, is the voucher itself. Since it is cut off there, what belongs to the voucher has to stay
// below that line.
void drawPage3(FormArtCanvas &page)
{
    page.text(left, 712, QStringLiteral("Form 940-V, Payment Voucher"), 13, true);
    page.line(left, 704, right, 704, 1.2);
    page.text(left, 690, QStringLiteral("Purpose of Form"), 9, true);
    page.paragraph(
        left, 684, 250,
        QStringLiteral("Complete Form 940-V if you're making a payment with Form 940. We will use the "
                       "completed voucher to credit your payment more promptly and accurately, and to improve "
                       "our service to you."),
        7.5);
    page.text(left, 630, QStringLiteral("Making Payments With Form 940"), 9, true);
    page.paragraph(
        left, 624, 250,
        QStringLiteral("To avoid a penalty, make your payment with your 2023 Form 940 only if your FUTA tax "
                       "for the fourth quarter (plus any undeposited amounts from earlier quarters) is $500 or "
                       "less. If your total FUTA tax after adjustments is more than $500, you must make "
                       "deposits by electronic funds transfer."),
        7.5);
    // The second column starts 24 points after the first one ends at 36 + 250 = 286, and its width
    // of 254 brings it exactly to the right edge at 564.
    page.text(310, 690, QStringLiteral("Specific Instructions"), 9, true);
    page.paragraph(
        310, 684, 254,
        QStringLiteral("Box 1\u2014Employer identification number (EIN). Enter your EIN on Form 940-V.\n\n"
                       "Box 2\u2014Amount paid. Enter the amount paid with Form 940.\n\n"
                       "Box 3\u2014Name and address. Enter your name and address as shown on Form 940.\n\n"
                       "Make your check or money order payable to \u201cUnited States Treasury.\u201d Write your "
                       "EIN, \u201cForm 940,\u201d and \u201c2023\u201d on your payment. Don't staple Form 940-V "
                       "or your payment to Form 940 (or to each other)."),
        7.5);

    page.dottedLine(left, 190, right, 190);
    page.textCentred(300, 181, QStringLiteral("\u2702   Detach Here and Mail With Your Payment and Form 940.   \u2702"),
                     7.5, true);
    // The voucher's frame covers 40 to 174, which leaves the words about detaching at 181 outside
    // it.
    page.box(left, 40, right - left, 134, 1.0);
    page.text(left + 4, 162, QStringLiteral("Form 940-V"), 11, true);
    page.textCentred(320, 164, QStringLiteral("Payment Voucher"), 11, true);
    page.textCentred(320, 157, QStringLiteral("Don't staple or attach this voucher to your payment."), 6.5);
    page.textRight(right - 4, 163, QStringLiteral("2023"), 12, true);
    page.line(left, 154, right, 154, 0.6);
    // Parts box 1 from boxes 2 and 3. It stops at 154, the rule under the heading, so the heading
    // runs across the full width.
    page.line(212, 40, 212, 154, 0.6);

    page.text(left + 2, 145, QStringLiteral("1"), 9, true);
    page.text(left + 12, 145, QStringLiteral("Enter your employer identification number (EIN)."), 6);
    // As with the digits of page 1, the box starts 4 points before the value's own x. The two
    // boxes end at 73.58 and 205.34, the second before the dividing rule at 212, and the dash at
    // 131.85 is half way up their 16 points.
    page.box(41.58 - 4, 123.85, 36, 16);
    page.line(80, 131.85, 95, 131.85, 1.0);
    page.box(101.34 - 4, 123.85, 108, 16);
    page.text(left + 4, 50, QStringLiteral("Department of the Treasury \u2014 Internal Revenue Service"), 5.5);

    page.text(222, 145, QStringLiteral("2"), 9, true);
    page.text(232, 145, QStringLiteral("Enter the amount of your payment."), 7, true);
    page.text(232, 138, QStringLiteral("Payable to \u201cUnited States Treasury.\u201d"), 5.5);
    page.text(428, 140, QStringLiteral("$"), 8);
    // Dollars and cents have boxes that meet at 536, and the dot on their common edge is the
    // decimal point. An amount printed here has to put its own point at that x.
    page.box(436, 135, 100, 16);
    page.box(536, 135, 26, 16);
    page.dot(536, 138, 0.9);
    page.line(212, 128, right, 128, 0.6);
    page.text(222, 119, QStringLiteral("3"), 9, true);
    page.text(232, 119, QStringLiteral("Enter your business name (individual name if sole proprietor)."), 6);
    // Each caption of box 3 belongs to the rule below it. The name is written between its caption
    // at 119 and this rule, the address between 96 and 81, and the city between 75 and 59.
    page.line(230, 102, 562, 102, 0.5);
    page.text(232, 96, QStringLiteral("Enter your address."), 6);
    page.line(230, 81, 562, 81, 0.5);
    page.text(232, 75,
              QStringLiteral("Enter your city, state, and ZIP code; or your city, foreign country name, "
                             "foreign province/county, and foreign postal code."),
              5.5);
    page.line(230, 59, 562, 59, 0.5);
}

// Holds only the notice, set across the full width of 528 points, with blank lines inside the one
// text to part its paragraphs.
void drawPage4(FormArtCanvas &page)
{
    page.textRight(right, 726, QStringLiteral("Form 940 (2023)"), 7);
    page.text(left, 700, QStringLiteral("Privacy Act and Paperwork Reduction Act Notice."), 10, true);
    page.paragraph(
        left, 690, right - left,
        QStringLiteral("We ask for the information on Form 940 to carry out the Internal Revenue laws of the "
                       "United States. We need it to figure and collect the right amount of tax. Chapter 23, "
                       "Federal Unemployment Tax Act, of Subtitle C, Employment Taxes, of the Internal Revenue "
                       "Code imposes a tax on employers with respect to employees. This form is used to "
                       "determine the amount of the tax that you owe. Section 6011 requires you to provide the "
                       "requested information if you are liable for FUTA tax under section 3301. Section 6109 "
                       "requires you to provide your identification number. If you fail to provide this "
                       "information in a timely manner or provide false or fraudulent information, you may be "
                       "subject to penalties.\n\n"
                       "You're not required to provide the information requested on a form that is subject to "
                       "the Paperwork Reduction Act unless the form displays a valid OMB control number. Books "
                       "and records relating to a form or instructions must be retained as long as their "
                       "contents may become material in the administration of any Internal Revenue law.\n\n"
                       "The time needed to complete and file Form 940 will vary depending on individual "
                       "circumstances. If you have comments concerning the accuracy of these time estimates or "
                       "suggestions for making Form 940 simpler, we would be happy to hear from you. Don't send "
                       "Form 940 to the Tax Forms Committee; see Where Do You File? in the Instructions for "
                       "Form 940."),
        8);
    footer(page, QStringLiteral("Page 4"), QStringLiteral("Form 940 (2023)"));
}

} // namespace

// Runs the four page functions in turn, each on a canvas of its own, and saves each result before
// the next page is begun. It returns 0 when all are written, 1 when a file cannot be saved and 2
// for a wrong call.
int main(int argc, char *argv[])
{
    // Has to come before the application object, which chooses its platform plugin while it is
    // being built. With offscreen the tool runs on a machine without a display, and a value set by
    // the caller is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The application takes Qt's own options out of argc when it is built, so checking afterwards
    // counts just the program name and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawform940 <output folder>\n");
        return 2;
    }
    // The folder is used as it is given. Nothing here creates it, so it has to exist before the
    // tool runs.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // A further page needs a function that takes a canvas and an entry here. The first file has no
    // page number in its name; the others add 2, 3 and 4 to it.
    const std::pair<const char *, std::function<void(FormArtCanvas &)>> pages[]
        = {{"940.png", drawPage1}, {"9402.png", drawPage2}, {"9403.png", drawPage3}, {"9404.png", drawPage4}};
    for (const auto &[name, draw] : pages) {
        // A new canvas for each page keeps the drawing of one out of the next. All four share the
        // same geometry, so the program can make the same cut from each picture.
        FormArtCanvas page(pageSize, margin, artLeft, artTop, scale);
        draw(page);
        // The first failure ends the run. Pages saved before it stay in the folder, so the set can
        // then be a mixture of new and older files.
        if (!page.save(folder.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "drawform940: cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
