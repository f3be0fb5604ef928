#include "forms/w2/W3Page.h"

#include "forms/FormPrint.h"
#include "forms/w2/PrintSelectionW2.h"
#include "forms/w2/W2Pages.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

using namespace FormPrint;

// Tenths of a millimetre from the sheet's top-left corner (check boxes have four corners).
constexpr std::array<std::array<float, 2>, 90> positionTable = {{
    {160, 183},   {398, 246},   {422, 270},   {422, 246},   {398, 270},   {160, 423},   {580, 423},
    {160, 511},   {160, 597},   {160, 673},   {160, 742},   {160, 801},   {160, 801},   {160, 801},
    {160, 947},   {160, 1033},  {310, 1033},  {160, 1199},  {982, 1284},  {982, 1199},  {1092, 1199},
    {174, 1284},  {284, 1284},  {985, 423},   {1530, 430},  {985, 511},   {1530, 511},  {985, 597},
    {1530, 597},  {985, 684},   {1530, 684},  {985, 782},   {1530, 782},  {985, 860},   {1530, 860},
    {985, 947},   {985, 1033},  {160, 1112},  {580, 1112},  {985, 1112},  {1530, 1112}, {528, 246},
    {552, 270},   {552, 246},   {528, 270},   {658, 246},   {682, 270},   {682, 246},   {658, 270},
    {398, 326},   {422, 350},   {422, 326},   {398, 350},   {528, 326},   {552, 350},   {552, 326},
    {528, 350},   {658, 326},   {682, 350},   {682, 326},   {658, 350},   {1888, 326},  {1912, 350},
    {1912, 326},  {1888, 350},  {803, 246},   {827, 270},   {827, 246},   {803, 270},   {0, 0},
    {1262, 246},  {1286, 270},  {1286, 246},  {1262, 270},  {1465, 246},  {1489, 270},  {1489, 246},
    {1465, 270},  {1262, 326},  {1286, 350},  {1286, 326},  {1262, 350},  {1465, 326},  {1489, 350},
    {1489, 326},  {1465, 350},  {1657, 326},  {1681, 350},  {1681, 326},  {1657, 350},
}};

float offsetMillimetres(const QString &inches)
{
    const float value = NumberReading::lenient(inches);
    return std::isfinite(value) ? value * 25.4f : 0.0f;
}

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
    const float h = offsetMillimetres(offsets.HTValue);
    const float v = offsetMillimetres(offsets.VTValue);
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

PageScene W3Page::make(const FormDataStruct &form, const W3PrintSelection &offsets, bool severalStates,
                       const PrintInfo &info)
{
    PageScene sheet = formSheet(info, QStringLiteral("W-3"));
    PageGroup &page = formPage(sheet);
    const std::vector<QPointF> at = printPositions(offsets);
    const QFont value = PrintFonts::font(QStringLiteral("Courier New"), 10);
    const QFont mark = PrintFonts::font(QStringLiteral("Courier New"), 12, FontTrait::Bold);
    const auto place = [&](int index, const QString &text, int cut = 0) {
        makeLabel(page, cut > 0 ? substringTo(text, cut) : text, value, at[size_t(index)].x(), at[size_t(index)].y());
    };
    const auto markBetween = [&](int first) {
        const QPointF middle = (at[size_t(first)] + at[size_t(first + 1)]) / 2;
        makeLabel(page, QStringLiteral("x"), mark, middle.x(), middle.y());
    };
    const EmployerInfoStruct &employer = form.EmployerInfo;
    const CompanyW3InfoStruct &w3 = form.CompanyW3Info;
    const CalculatedInfoStruct &totals = form.CalculatedInfo;

    place(0, w3.strControlNumber, 11);
    if (w3.bIsPayer941Checked)
        markBetween(1);
    markBetween(70);
    place(5, QString::number(totals.nTotalW2Forms));
    place(6, w3.strEstablishmentNumber, 11);
    place(7, employer.strEmployerIdentificationNumber, 24);
    place(8, employer.strEmployerName, 24);
    place(9, employer.strEmployerAddress1, 24);
    place(10, employer.strEmployerAddress2, 24);
    place(11, employer.strEmployerCity + QStringLiteral(", ") + employer.strEmployerState + QLatin1Char(' ')
                  + employer.strEmployerZip,
          24);
    place(14, w3.strOtherEinUsedThisYear, 24);
    if (severalStates) {
        makeLabel(page, QStringLiteral("x"), mark, at[15].x() + 3.4015751, at[15].y() - 3.4015751);
    } else {
        place(15, employer.strEmployerState, 3);
        place(16, employer.strEmployerStateId, 19);
    }
    place(17, employer.strContactPerson, 24);
    place(18, employer.strEmailAddress, 40);
    const auto [phoneArea, phone] = splitPhoneNumber(employer.strTelephoneNumber);
    place(19, phoneArea);
    place(20, phone);
    const auto [faxArea, fax] = splitPhoneNumber(employer.strFaxNumber);
    place(21, faxArea);
    place(22, fax);
    const std::pair<int, FormCents::Cents> amounts[] = {
        {23, totals.dTotalWages},          {24, totals.dTotalFederalIncomeTax},
        {25, totals.dTotalSocialSecurityWages}, {26, totals.dTotalSocialSecurityTax},
        {27, totals.dTotalMedicareWages},  {28, totals.dTotalMedicareTax},
        {29, totals.dTotalSocialSecurityTips}, {30, totals.dTotalAllocatedTips},
        {32, totals.dTotalDepedentCareBenefits}, {33, totals.dTotalNonqualifiedPlans},
        {34, totals.dTotalDeferredCompensation}, {37, totals.dTotalStateWages},
        {38, totals.dToalStateIncomeTax},  {39, totals.dLocalWages},
        {40, totals.dLocalIncomeTax},
    };
    // An amount box prints only an amount above 0.
    for (const auto &[index, cents] : amounts) {
        if (cents > 0)
            place(index, FormCents::text(cents));
    }
    place(35, w3.strThirdPartySickPay, 32);
    place(36, w3.strIncomeTaxWithheldByPayerOfThirdPartySickPay, 32);
    return sheet;
}
