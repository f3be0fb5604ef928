/*
 * Lays out an employee's pay, deductions and taxes as a three-column block, alone for a year or
 * followed by a list of paychecks for a period. The block is built in two passes that must run in
 * order: addEmployeeTotalsBlock creates the labels under numeric tags and hides the slots, then
 * fillEmployeeTotals finds them by tag, sets their text and shows them. The tags are the only link
 * between the passes, so a number changed in one must change in the other.
 */
#include "reports/EmployeeDetailPage.h"

#include "print/PageLabel.h"
#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;

namespace {

constexpr qreal lineStep = 18;
constexpr int wageSlotCount = 10;
constexpr int deductionSlotCount = 7;

// A column of the summary block: its captions at the left of a rule 230 points
// wide, its amounts at the rule's right end.
constexpr qreal blockWidth = 230;
constexpr qreal blockAmountWidth = 100;
// What the 230 points leave for a caption: 130 less the text gap, so that a long description stops
// short of its amount.
constexpr qreal blockCaptionRoom = blockWidth - blockAmountWidth - ReportFrame::textGap;

struct BlockColumn {
    const char *title;
    qreal captionX;
    // The amount ends where the column's rule ends: for the earnings it starts at 8 + 230 - 100 =
    // 138 and reaches 238.
    qreal amountX() const { return captionX + blockWidth - blockAmountWidth; }
};
constexpr BlockColumn earnings{"Earnings", 8};
constexpr BlockColumn deductions{"Deductions", 280};
constexpr BlockColumn taxes{"Taxes", 552};

QString tagName(int tag)
{
    return QString::number(tag);
}

PageLabel &tagged(PageScene &scene, int tag)
{
    // The lookup's result is dereferenced at once, so the block must already be laid out on this
    // scene with a label under this tag.
    return *scene.find<PageLabel>(tagName(tag));
}

// One line of the block: a caption (tagged or fixed) and a tagged amount.
void addBlockLine(ReportPage &page, const BlockColumn &column, int line, qreal top, int captionTag,
                  const QString &caption, int amountTag)
{
    const qreal distance = top + line * lineStep;
    // Tag 0 stands for a fixed caption, which gets an empty identifier because no later step has
    // to find it.
    page.addLabel(captionTag ? tagName(captionTag) : QString(), caption, column.captionX, distance,
                  ReportFrame::cellFont(), 0, blockCaptionRoom);
    page.addAmount(tagName(amountTag), dollars(0), column.amountX(), distance, blockAmountWidth);
}

void setTagged(PageScene &scene, int tag, const QString &text)
{
    PageLabel &label = tagged(scene, tag);
    label.text = text;
    label.hidden = false;
    // Re-measured in the font it is drawn in, keeping its top (and its room).
    const qreal top = label.top();
    // The top is read before this call because fitting can change the height. The origin lies one
    // height below the top: a top at 600 and a new height of 14 put it at 586.
    label.sizeToFit();
    label.setOrigin(label.left(), top - label.height());
}

void fillSlots(PageScene &scene, const std::vector<EmployeeTotals::Slot> &filled, int firstCaptionTag,
               int firstAmountTag)
{
    // Slot 0 takes the first tags and the others follow without gaps, so the third wage slot lands
    // in 105 and 205. The list must not be longer than the slots laid out for it, or the tags run
    // on into labels that do not exist or belong to another line.
    for (std::size_t slot = 0; slot < filled.size(); ++slot) {
        setTagged(scene, firstCaptionTag + int(slot), filled[slot].caption);
        setTagged(scene, firstAmountTag + int(slot), dollars(filled[slot].amount));
    }
}

// The employee under the heading and the filled summary block under a rule.
void addEmployeeTotals(ReportPage &page, const DetailEmployee &employee, const EmployeeTotals &totals)
{
    addEmployeeHeading(page, employee);
    page.addRule(QStringLiteral("lineBox1"), ReportFrame::rowX, 140, ReportFrame::rowWidth, 1);
    // The layout comes before the filling, which looks up the labels created here.
    addEmployeeTotalsBlock(page, 150);
    fillEmployeeTotals(page.scene(), totals);
}

} // namespace

ReportPage employeeYearlyPage(const ReportHeading &heading, const DetailEmployee &employee,
                              const EmployeeTotals &totals, const SheetLayout &layout)
{
    // The first line is 0 because this report adds no rows below the block.
    ReportPage page(0, layout);
    page.addHeading(heading);
    addEmployeeTotals(page, employee, totals);
    return page;
}

void addEmployeeHeading(ReportPage &page, const DetailEmployee &employee, qreal valueRoom)
{
    page.addFields({{"Employee:", "EmployeeName", employee.title}, {"SSN:", "EIN", employee.ssn}}, 96, 100, valueRoom);
}

void addEmployeeTotalsBlock(ReportPage &page, qreal distance)
{
    for (const BlockColumn &column : {earnings, deductions, taxes}) {
        page.addLabel(QString(), QString::fromLatin1(column.title), column.captionX, distance, ReportFrame::boldFont());
        page.addRule(QString(), column.captionX, distance + lineStep, blockWidth, 1);
    }
    // The lines start 6 points under the title's rule: a block at 150 has its rules at 168 and its
    // first line at 174.
    const qreal top = distance + lineStep + 6;
    addBlockLine(page, earnings, 0, top, 0, QStringLiteral("Salary"), 201);
    addBlockLine(page, earnings, 1, top, 0, QStringLiteral("Hourly Pay"), 202);
    for (int slot = 1; slot <= wageSlotCount; ++slot)
        addBlockLine(page, earnings, slot + 1, top, 102 + slot, QString(), 202 + slot);
    for (int slot = 1; slot <= deductionSlotCount; ++slot)
        addBlockLine(page, deductions, slot - 1, top, 300 + slot, QString(), 400 + slot);
    addBlockLine(page, deductions, deductionSlotCount, top, 0, QStringLiteral("Total Deductions"), 408);
    const char *taxCaptions[]
        = {"Federal Income Tax", "Social Security", "Medicare", "State Income Tax", "Local Tax", "Total Tax"};
    for (int tax = 0; tax < 6; ++tax)
        addBlockLine(page, taxes, tax, top, 0, QString::fromLatin1(taxCaptions[tax]), 601 + tax);
    // Only the slots are hidden; the fixed lines stay visible with a zero amount until they are
    // filled.
    for (int slot = 1; slot <= wageSlotCount; ++slot)
        tagged(page.scene(), 102 + slot).hidden = tagged(page.scene(), 202 + slot).hidden = true;
    for (int slot = 1; slot <= deductionSlotCount; ++slot)
        tagged(page.scene(), 300 + slot).hidden = tagged(page.scene(), 400 + slot).hidden = true;
}

void fillEmployeeTotals(PageScene &scene, const EmployeeTotals &totals)
{
    setTagged(scene, 201, dollars(totals.salary));
    setTagged(scene, 202, dollars(totals.hourlyPay));
    // Slots beyond the filled ones are not touched here; they stay hidden because the layout hid
    // them.
    fillSlots(scene, totals.wageSlots, 103, 203);
    fillSlots(scene, totals.deductionSlots, 301, 401);
    setTagged(scene, 408, dollars(totals.deductionTotal));
    // The five taxes go to 601 to 605 in array order, which must match the captions of the layout;
    // 606 is left for the total.
    for (int tax = 0; tax < int(totals.taxes.size()); ++tax)
        setTagged(scene, 601 + tax, dollars(totals.taxes[tax]));
    setTagged(scene, 606, dollars(totals.taxTotal));
}

ReportPage employeeDetailPage(const ReportHeading &heading, const DetailEmployee &employee,
                              const EmployeeDetail &detail, const SheetLayout &layout)
{
    constexpr qreal firstLine = 544;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    addEmployeeTotals(page, employee, detail.totals);

    // The employee's column reaches up to the net pays, so that a name and a
    // number ("Avery Worker 0999") stand on one line: a report of all employees
    // then takes half the sheets.
    using enum ReportPage::CellKind;
    // Each column gives its width before its left edge: the employee's 98 + 150 = 248 ends 5
    // points before the net pay at 253.
    const std::vector<ReportPage::Column> columns{
        {QStringLiteral("Check No"), 66, 7},          {QStringLiteral("Employee"), 150, 98},
        {QStringLiteral("Net Pay"), 96, 253, Amount}, {QStringLiteral("Period Start"), 93, 371},
        {QStringLiteral("Period End"), 93, 490},      {QStringLiteral("Pay Date"), 93, 613}};
    page.addColumnHeadings(columns, firstLine - 24);
    page.addRows(detail.paychecks, [&columns](const EmployeeDetail::Paycheck &paycheck) {
        return ReportPage::cells(columns,
                                 {paycheck.checkNo, paycheck.name, dollars(paycheck.netPay), paycheck.periodStart,
                                  paycheck.periodEnd, paycheck.payDate});
    });
    // Index 2 is the net pay column, whose cell puts the sub total under the net pays; it must
    // follow any reordering of the columns.
    page.addTotals({{QStringLiteral("Sub Total: ")}, columns[2].cell(dollars(detail.netPayTotal))});
    return page;
}
