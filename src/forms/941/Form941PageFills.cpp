#include "forms/941/Form941PageFills.h"

#include "forms/FormCents.h"
#include "forms/FormPrint.h"
#include "platform/Bundle.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"

#include <array>

namespace Form941PageFills {

namespace {

using FormPrint::labelFont;

constexpr qreal boxHeight = FormPrint::amountHeight;
constexpr qreal lineDollarsX = 446.94; // the right-hand column of most lines
constexpr qreal lineCentsX = 542.70;

PageLabel &identified(PageLabel &label, const QString &identifier)
{
    label.identifier = identifier;
    return label;
}

// One line of the right-hand column.
struct ColumnLine {
    const char *line;
    QString Form941Return::*value;
    qreal y;
    Zero zero = Zero::Blank;
};

void column(PageGroup &page, const Form941Return &form, std::initializer_list<ColumnLine> lines)
{
    for (const ColumnLine &line : lines)
        amount(page, QLatin1String(line.line), form.*line.value, lineDollarsX, lineCentsX, line.y, line.zero);
}

// The first two digits of the EIN and the other seven, as pages 2 and 3 print them.
void einGroups(PageGroup &page, const QString &ein, qreal y)
{
    text(page, QStringLiteral("EIN prefix"), ein.left(2), 408.78, y);
    text(page, QStringLiteral("EIN number"), ein.mid(2), 432.54, y);
}

// The parts that are not empty, one blank between each.
QString joined(const QStringList &parts)
{
    QStringList present = parts;
    present.removeAll(QString());
    return present.join(QLatin1Char(' '));
}

void digits(PageGroup &page, const QString &what, const QString &value, const qreal *x, int count, qreal y)
{
    for (int i = 0; i < count; ++i)
        text(page, QStringLiteral("%1 %2").arg(what).arg(i + 1), value.mid(i, 1), x[i], y);
}

} // namespace

void amount(PageGroup &page, const QString &line, const QString &value, qreal dollarsX, qreal centsX, qreal y,
            Zero zero)
{
    FormPrint::DollarsCents parts = FormPrint::splitDollarsCents(value);
    if (zero == Zero::Shown && FormCents::fromText(value) == 0)
        parts = {QStringLiteral("0"), QStringLiteral("00")};
    const FormPrint::AmountLabels labels = FormPrint::makeAmount(page, parts, dollarsX, centsX, y);
    identified(labels.dollars, line + QStringLiteral(" dollars"));
    identified(labels.cents, line + QStringLiteral(" cents"));
}

void mark(PageGroup &page, const QString &what, bool on, qreal x, qreal y)
{
    if (on)
        identified(FormPrint::makeMark(page, x, y), what + QStringLiteral(" mark"));
}

void text(PageGroup &page, const QString &what, const QString &value, qreal x, qreal y)
{
    identified(FormPrint::makeLabel(page, value, labelFont(), x, y), what);
}

void continuationHeading(PageGroup &page, const Form941Return &form, const QString &ein)
{
    text(page, QStringLiteral("Name"), form.company.name, 35.10, 701.53);
    einGroups(page, ein, 697.21);
}

void fillPage1(PageGroup &page, const Form941Return &form, const QString &ein)
{
    const std::array<qreal, 4> quarterY{659.77, 645.37, 628.81, 612.25};
    mark(page, QStringLiteral("Quarter"), true, 417.42, quarterY[size_t(form.period.quarter() - 1)]);
    const qreal einX[] = {151.02, 177.66, 216.54, 241.02, 266.22, 291.42, 315.90, 342.54, 367.02};
    digits(page, QStringLiteral("EIN digit"), ein, einX, 9, 680.00);
    text(page, QStringLiteral("Name"), form.company.name, 133.74, 660.49);
    text(page, QStringLiteral("Trade name"), form.company.tradeName, 113.58, 637.45);
    text(page, QStringLiteral("Address"), form.company.address1, 74.70, 614.41);
    text(page, QStringLiteral("City"), form.company.city, 76.86, 587.77);
    text(page, QStringLiteral("State"), form.company.state, 272.70, 587.77);
    text(page, QStringLiteral("ZIP code"), form.company.zipCode, 314.46, 587.77);

    identified(
        FormPrint::makeRightAlignedLabel(page, form.employees, labelFont(), QRectF(436.86, 484.81, 124.56, boxHeight)),
        QStringLiteral("Line 1"));
    amount(page, QStringLiteral("Line 2"), form.wages, 436.86, 543.42, 460.33, Zero::Shown);
    amount(page, QStringLiteral("Line 3"), form.incomeTax, 436.86, 543.42, 437.29);
    mark(page, QStringLiteral("Line 4"), form.noSocialSecurityOrMedicare, 439.02, 412.81);

    const std::tuple<const char *, QString Form941Return::*, QString Form941Return::*, qreal> columns[] = {
        {"Line 5a", &Form941Return::socialSecurityWages, &Form941Return::socialSecurityTax, 384.01},
        {"Line 5a(i)", &Form941Return::sickLeaveWages, &Form941Return::sickLeaveTax, 365.29},
        {"Line 5a(ii)", &Form941Return::familyLeaveWages, &Form941Return::familyLeaveTax, 345.85},
        {"Line 5b", &Form941Return::tips, &Form941Return::tipsTax, 327.85},
        {"Line 5c", &Form941Return::medicareWages, &Form941Return::medicareTax, 309.85},
        {"Line 5d", &Form941Return::additionalMedicareWages, &Form941Return::additionalMedicareTax, 286.09},
    };
    for (const auto &[line, wages, tax, y] : columns) {
        amount(page, QLatin1String(line) + QStringLiteral(" column 1"), form.*wages, 192.78, 272.70, y);
        amount(page, QLatin1String(line) + QStringLiteral(" column 2"), form.*tax, 331.74, 410.94, y);
    }
    amount(page, QStringLiteral("Line 5e"), form.line5e, 436.86, 541.98, 261.61);
    amount(page, QStringLiteral("Line 5f"), form.line5f, 436.86, 541.98, 240.01);
    amount(page, QStringLiteral("Line 6"), form.line6, 436.86, 541.98, 214.81);
    amount(page, QStringLiteral("Line 7"), form.line7, 436.86, 541.98, 191.77);
    amount(page, QStringLiteral("Line 8"), form.line8, 446.94, 541.98, 167.29);
    amount(page, QStringLiteral("Line 9"), form.line9, 446.94, 541.98, 143.53);
    // Line 11c is reserved on the 2023 form.
    column(page, form,
           {{"Line 10", &Form941Return::line10, 119.77},
            {"Line 11a", &Form941Return::line11a, 96.01},
            {"Line 11b", &Form941Return::line11b, 65.05}});
}

void fillPage2(PageGroup &page, const Form941Return &form, const QString &ein)
{
    continuationHeading(page, form, ein);
    // Lines 11e, 11f, 13b, 13d, 13f, 13h and 13i are reserved on the 2023 form.
    column(page, form,
           {{"Line 11d", &Form941Return::line11d, 659.77},
            {"Line 11g", &Form941Return::line11g, 581.29},
            {"Line 12", &Form941Return::line12, 557.53, Zero::Shown},
            {"Line 13a", &Form941Return::line13a, 525.85},
            {"Line 13c", &Form941Return::line13c, 471.85},
            {"Line 13e", &Form941Return::line13e, 418.57},
            {"Line 13g", &Form941Return::line13g, 363.85},
            {"Line 14", &Form941Return::line14, 294.73}});
    amount(page, QStringLiteral("Line 15"), form.line15, 273.42, 356.94, 270.25);
    // The overpayment's use: exactly one box, and only with an overpayment.
    const bool overpaid = FormCents::fromText(form.line15) > 0;
    mark(page, QStringLiteral("Apply to next return"), overpaid && form.applyToNextReturn, 439.74, 270.25);
    mark(page, QStringLiteral("Send a refund"), overpaid && !form.applyToNextReturn && form.sendRefund, 511.74, 270.25);

    mark(page, QStringLiteral("Less than 2500"), form.depositSchedule == DepositSchedule::LessThan2500, 102.06, 211.93);
    mark(page, QStringLiteral("Monthly depositor"), form.depositSchedule == DepositSchedule::Monthly, 102.06, 163.69);
    mark(page, QStringLiteral("Semiweekly depositor"), form.depositSchedule == DepositSchedule::Semiweekly, 102.06,
         49.93);
    if (form.depositSchedule != DepositSchedule::Monthly)
        return;
    const std::array<qreal, 3> monthY{133.45, 111.13, 90.25};
    for (size_t month = 0; month < monthY.size(); ++month)
        amount(page, QStringLiteral("Month %1").arg(month + 1), form.months[month], 226.62, 325.26, monthY[month]);
    amount(page, QStringLiteral("Quarter liability"), form.monthsTotal, 226.62, 325.26, 67.93);
}

void fillPage3(PageGroup &page, const Form941Return &form, const QString &ein)
{
    continuationHeading(page, form, ein);
    mark(page, QStringLiteral("Line 17"), form.businessClosed, 475.74, 665.53);
    const std::array<qreal, 3> dateX{202.14, 223.74, 242.46};
    for (size_t part = 0; part < dateX.size(); ++part)
        text(page, QStringLiteral("Final date %1").arg(part + 1), form.finalWagesDate[part], dateX[part], 646.09);
    mark(page, QStringLiteral("Line 18"), form.seasonalEmployer, 475.74, 623.77);
    // Lines 21 and 22 are reserved on the 2023 form.
    column(page, form,
           {{"Line 19", &Form941Return::line19, 606.49},
            {"Line 20", &Form941Return::line20, 586.33},
            {"Line 23", &Form941Return::line23, 531.61},
            {"Line 24", &Form941Return::line24, 513.61},
            {"Line 25", &Form941Return::line25, 489.85},
            {"Line 26", &Form941Return::line26, 465.37},
            {"Line 27", &Form941Return::line27, 446.65},
            {"Line 28", &Form941Return::line28, 422.89}});

    // Part 4: the designee, when the employer allows one.
    const Form941Designee &designee = form.designee;
    mark(page, QStringLiteral("Designee yes"), designee.allowed, 54, 368);
    mark(page, QStringLiteral("Designee no"), !designee.allowed, 54, 330);
    if (designee.allowed) {
        text(page, QStringLiteral("Designee name"), designee.name, 183, 368);
        text(page, QStringLiteral("Designee phone"), designee.phone, 403, 368);
        text(page, QStringLiteral("Designee PIN"), designee.pin, 403, 348);
    }

    // Part 5: who signs; the signature and its date are the signer's own hand.
    text(page, QStringLiteral("Signer name"), form.signer.name, 333, 262);
    text(page, QStringLiteral("Signer title"), form.signer.title, 333, 240);
    text(page, QStringLiteral("Signer phone"), form.signer.phone, 333, 214);

    const Form941Preparer &preparer = form.preparer;
    const std::tuple<const char *, QString, qreal, qreal> paid[]
        = {{"Preparer name", preparer.name, 122.94, 159.37},  {"Firm name", preparer.firm, 122.94, 111.13},
           {"Firm address", preparer.address, 122.94, 87.37}, {"Firm city", preparer.city, 122.94, 65.77},
           {"Firm state", preparer.state, 338.94, 65.77},     {"PTIN", preparer.ptin, 446.94, 159.37},
           {"Firm EIN", preparer.ein, 446.94, 111.13},        {"Firm phone", preparer.phone, 446.94, 87.37},
           {"Firm ZIP code", preparer.zip, 446.94, 65.77}};
    for (const auto &[what, value, x, y] : paid)
        text(page, QLatin1String(what), value, x, y);
}

void fillScheduleB(PageGroup &page, const Form941Return &form, const QString &ein)
{
    const QString year = form.period.yearText();
    const qreal yearX[] = {143.10, 169.02, 192.78, 216.54};
    digits(page, QStringLiteral("Year digit"), year, yearX, 4, 626.65);
    const std::array<qreal, 4> quarterY{644.65, 626.65, 608.65, 590.65};
    mark(page, QStringLiteral("Quarter"), true, 416.70, quarterY[size_t(form.period.quarter() - 1)]);
    const qreal einX[] = {143.10, 169.02, 205.74, 230.94, 257.58, 282.78, 308.70, 335.34, 359.10};
    digits(page, QStringLiteral("EIN digit"), ein, einX, 9, 669.85);
    text(page, QStringLiteral("Name"), form.company.name, 125.10, 648.25);

    // Day d of month m: column (d - 1) / 8, row (d - 1) % 8; the boxes sit 3.6
    // left of the grid's points and a month's offset below them.
    const qreal dollarsX[] = {36.54, 141.66, 245.34, 350.46};
    const qreal centsX[] = {105.66, 208.62, 313.02, 418.14};
    const qreal rowY[] = {492.01, 474.01, 456.01, 438.01, 420.01, 402.01, 384.01, 367.45};
    const qreal monthOffset[] = {7.20, 162.72, 318.24};
    const qreal totalY[] = {461.05, 304.81, 145.69};
    FormCents::Cents quarter = 0;
    for (int month = 0; month < 3; ++month) {
        FormCents::Cents monthTotal = 0;
        for (int day = 1; day <= Form941Period::SlotsPerMonth; ++day) {
            const ThisDayResult &slot = form.days[size_t(month * Form941Period::SlotsPerMonth + day - 1)];
            if (slot.bIsEmpty || slot.dValue == 0)
                continue;
            const int column = (day - 1) / 8;
            amount(page, QStringLiteral("Month %1 day %2").arg(month + 1).arg(day), FormCents::text(slot.dValue),
                   dollarsX[column] - 3.6, centsX[column] - 3.6, rowY[(day - 1) % 8] - monthOffset[month]);
            monthTotal += slot.dValue;
        }
        amount(page, QStringLiteral("Month %1 total").arg(month + 1), FormCents::text(monthTotal), 445.50, 540.54,
               totalY[month]);
        quarter += monthTotal;
    }
    amount(page, QStringLiteral("Quarter total"), FormCents::text(quarter), 445.50, 540.54, 12.49);
}

void fillVoucher(PageGroup &page, const Form941Return &form, const QString &ein)
{
    identified(
        FormPrint::makeRightAlignedLabel(page, ein.left(2), labelFont(), QRectF(41.58, 139.93, 30.24, boxHeight)),
        QStringLiteral("EIN prefix"));
    identified(
        FormPrint::makeRightAlignedLabel(page, ein.mid(2), labelFont(), QRectF(101.34, 139.93, 102.24, boxHeight)),
        QStringLiteral("EIN number"));
    amount(page, QStringLiteral("Payment"), form.line14, 444.06, 537.66, 141.37);
    text(page, QStringLiteral("Name"), form.company.name, 233.10, 117.61);
    const Form941Company &company = form.company;
    identified(FormPrint::makeLeftAlignedLabel(page, joined({company.address1, company.address2}), labelFont(),
                                               QRectF(233.10, 96.01, 324, boxHeight)),
               QStringLiteral("Address"));
    identified(FormPrint::makeLeftAlignedLabel(page, joined({company.city, company.state, company.zipCode}),
                                               labelFont(), QRectF(233.10, 71.53, 324, boxHeight)),
               QStringLiteral("City, state and ZIP code"));

    const std::array<QPointF, 4> dot{QPointF(43.02, 106.09), QPointF(43.02, 74.41), QPointF(129.06, 104.65),
                                     QPointF(129.06, 74.41)};
    auto &quarter = page.make<PageImage>();
    quarter.identifier = QStringLiteral("Quarter dot");
    quarter.load(Bundle::resourcePath(QStringLiteral("forms/blackdot.png")));
    quarter.scaling = PageImage::Scaling::ShrinkToFit;
    quarter.frame = QRectF(dot[size_t(form.period.quarter() - 1)], QSizeF(15.12, 15.12));
}

} // namespace Form941PageFills
