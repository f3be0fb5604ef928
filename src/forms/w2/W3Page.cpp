#include "forms/w2/W3Page.h"

#include "forms/FormPrint.h"
#include "forms/w2/AddressLine.h"
#include "forms/w2/PrintSelectionW2.h"
#include "forms/w2/W2Figures.h"
#include "forms/w2/W2Pages.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"
#include "store/Helpers.h"

#include <QRegularExpression>

#include <array>

namespace {

using namespace FormPrint;

// Tenths of a millimetre from the sheet's top-left corner (check boxes have four
// corners). Boxes 11, 12a and 16 to 19 sit as low in their boxes as the other
// totals do, clear of the boxes' captions.
constexpr std::array<std::array<float, 2>, 90> positionTable = {{
    {160, 183},   {398, 246},  {422, 270},  {422, 246},  {398, 270},   {160, 423},  {580, 423},  {160, 511},
    {160, 597},   {160, 673},  {160, 742},  {160, 801},  {160, 801},   {160, 801},  {160, 947},  {160, 1033},
    {310, 1033},  {160, 1199}, {982, 1284}, {982, 1199}, {1092, 1199}, {174, 1284}, {284, 1284}, {985, 423},
    {1530, 430},  {985, 511},  {1530, 511}, {985, 597},  {1530, 597},  {985, 684},  {1530, 684}, {985, 782},
    {1530, 782},  {985, 869},  {1530, 869}, {985, 947},  {985, 1033},  {160, 1120}, {580, 1120}, {985, 1120},
    {1530, 1120}, {528, 246},  {552, 270},  {552, 246},  {528, 270},   {658, 246},  {682, 270},  {682, 246},
    {658, 270},   {398, 326},  {422, 350},  {422, 326},  {398, 350},   {528, 326},  {552, 350},  {552, 326},
    {528, 350},   {658, 326},  {682, 350},  {682, 326},  {658, 350},   {1888, 326}, {1912, 350}, {1912, 326},
    {1888, 350},  {803, 246},  {827, 270},  {827, 246},  {803, 270},   {0, 0},      {1262, 246}, {1286, 270},
    {1286, 246},  {1262, 270}, {1465, 246}, {1489, 270}, {1489, 246},  {1465, 270}, {1262, 326}, {1286, 350},
    {1286, 326},  {1262, 350}, {1465, 326}, {1489, 350}, {1489, 326},  {1465, 350}, {1657, 326}, {1681, 350},
    {1681, 326},  {1657, 350},
}};

} // namespace

std::pair<QString, QString> W3Page::splitPhoneNumber(const QString &number)
{
    static const QRegularExpression nonDigit(QStringLiteral("\\D"));
    QString digits = number;
    digits.remove(nonDigit);
    if (digits.size() == 10)
        return {digits.left(3), digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6)};
    if (number.size() <= 1)
        return {};
    return {number.left(3), number.size() > 6 ? number.mid(4, 8) : QString()};
}

std::vector<QPointF> W3Page::printPositions(const W3PrintSelection &offsets)
{
    const float h = W2Pages::shiftMillimetres(offsets.HTValue);
    const float v = W2Pages::shiftMillimetres(offsets.VTValue);
    const float dx = offsets.HTOffDir == QLatin1String("Left") ? -h : h;
    const float dy = offsets.VTOffDir == QLatin1String("Up") ? -v : v;
    std::vector<QPointF> points;
    points.reserve(positionTable.size());
    for (size_t i = 0; i < positionTable.size(); ++i) {
        float x = (positionTable[i][0] + 10.0f) / 10.0f;
        float y = (positionTable[i][1] + 31.0f) / 10.0f;
        if (i == 0) {
            // The control number sits 28 mm further right and 1 mm higher.
            x += 28.0f;
            y -= 1.0f;
        }
        points.push_back(W2Pages::pagePoint(x + dx, y + dy));
    }
    return points;
}

std::vector<W3Page::Value> W3Page::values(const FormDataStruct &form, bool severalStates)
{
    using Kind = Value::Kind;
    const EmployerInfoStruct &employer = form.EmployerInfo;
    const CompanyW3InfoStruct &w3 = form.CompanyW3Info;
    const CalculatedInfoStruct &totals = form.CalculatedInfo;
    const QString mark = QStringLiteral("x");
    const auto [phoneArea, phone] = splitPhoneNumber(employer.strTelephoneNumber);
    const auto [faxArea, fax] = splitPhoneNumber(employer.strFaxNumber);
    const QString state = totals.states.size() == 1 ? totals.states.front() : employer.strEmployerState;
    const QString stateId = W2Figures::stateIdFor(state, employer.strEmployerState, employer.strEmployerStateId);
    const auto amount = [](const char *outlet, int position, FormCents::Cents cents) {
        return Value{outlet, position, FormCents::text(cents), Kind::Amount};
    };
    // The employer's name and address hold as much as the W-2's box c.
    constexpr int employerCut = 37;
    return {
        {"lb_a", 0, substringTo(w3.strControlNumber, 11)},
        {"lb_941", 1, w3.bIsPayer941Checked ? mark : QString(), Kind::CheckMark},
        {"lb_NonApply", 70, mark, Kind::CheckMark},
        {"lb_ThiryParty", 61, QString(), Kind::CheckMark}, // third-party sick pay: never this payer's
        {"lb_c", 5, QString::number(totals.nTotalW2Forms)},
        {"lb_d", 6, substringTo(w3.strEstablishmentNumber, 11)},
        {"lb_e", 7, substringTo(employer.strEmployerIdentificationNumber, 24)},
        {"lb_f", 8, substringTo(employer.strEmployerName, employerCut)},
        {"lb_g1", 9, substringTo(employer.strEmployerAddress1, employerCut)},
        {"lb_g2", 10, substringTo(employer.strEmployerAddress2, employerCut)},
        {"lb_g3", 11,
         substringTo(AddressLine::cityStateZip(employer.strEmployerCity, employer.strEmployerState,
                                               employer.strEmployerZip, QStringLiteral(" ")),
                     employerCut)},
        {"lb_h", 14, substringTo(w3.strOtherEinUsedThisYear, 24)},
        severalStates ? Value{"lb_151", 15, mark, Kind::Mark} : Value{"lb_151", 15, substringTo(state, 3)},
        {"lb_152", 16, severalStates ? QString() : substringTo(stateId, 19)},
        {"lb_Contact", 17, substringTo(employer.strContactPerson, 24)},
        {"lb_Email", 18, substringTo(employer.strEmailAddress, 40)},
        {"lb_Telephone1", 19, phoneArea},
        {"lb_Telephone2", 20, phone},
        {"lb_Fax1", 21, faxArea},
        {"lb_Fax2", 22, fax},
        amount("lb_1", 23, totals.dTotalWages),
        amount("lb_2", 24, totals.dTotalFederalIncomeTax),
        amount("lb_3", 25, totals.dTotalSocialSecurityWages),
        amount("lb_4", 26, totals.dTotalSocialSecurityTax),
        amount("lb_5", 27, totals.dTotalMedicareWages),
        amount("lb_6", 28, totals.dTotalMedicareTax),
        amount("lb_7", 29, totals.dTotalSocialSecurityTips),
        amount("lb_8", 30, totals.dTotalAllocatedTips),
        amount("lb_10", 32, totals.dTotalDepedentCareBenefits),
        amount("lb_11", 33, totals.dTotalNonqualifiedPlans),
        amount("lb_12a", 34, totals.dTotalDeferredCompensation),
        {"lb_13", 35, substringTo(w3.strThirdPartySickPay, 32)},
        {"lb_14", 36, substringTo(w3.strIncomeTaxWithheldByPayerOfThirdPartySickPay, 32)},
        amount("lb_16", 37, totals.dTotalStateWages),
        amount("lb_17", 38, totals.dToalStateIncomeTax),
        amount("lb_18", 39, totals.dLocalWages),
        amount("lb_19", 40, totals.dLocalIncomeTax),
    };
}

QPointF W3Page::anchor(const Value &value, const std::vector<QPointF> &positions)
{
    const QPointF &at = positions[size_t(value.position)];
    return value.kind == Value::Kind::CheckMark ? (at + positions[size_t(value.position) + 1]) / 2 : at;
}

PageScene W3Page::make(const FormDataStruct &form, const W3PrintSelection &offsets, bool severalStates,
                       const PrintInfo &info)
{
    using Kind = Value::Kind;
    PageScene sheet = formSheet(info, QStringLiteral("W-3"));
    PageGroup &page = formPage(sheet);
    const std::vector<QPointF> at = printPositions(offsets);
    const QFont valueFont = PrintFonts::font(QStringLiteral("Courier New"), 10);
    const QFont markFont = PrintFonts::font(QStringLiteral("Courier New"), 12, FontTrait::Bold);
    for (const Value &value : values(form, severalStates)) {
        // An amount box prints only an amount above 0.
        if (value.text.isEmpty() || (value.kind == Kind::Amount && FormCents::fromText(value.text) <= 0))
            continue;
        const QPointF point = anchor(value, at);
        if (value.kind == Kind::CheckMark)
            makeCentredLabel(page, value.text, markFont, point);
        else
            makeLabel(page, value.text, value.kind == Kind::Mark ? markFont : valueFont, point.x(), point.y());
    }
    return sheet;
}
