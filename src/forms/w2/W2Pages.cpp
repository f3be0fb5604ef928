#include "forms/w2/W2Pages.h"

#include "forms/FormCents.h"
#include "forms/FormPrint.h"
#include "forms/w2/PrintSelectionW2.h"
#include "platform/Bundle.h"
#include "print/DrawLine.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PageMeasures.h"
#include "print/PrintFonts.h"
#include "print/TextMeasure.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"

#include <array>
#include <cmath>

namespace {

using namespace FormPrint;

// The positions are worked out in single precision.
constexpr float pointsPerMillimetre = float(PageMeasures::pointsPerMillimetre);

// The value positions in tenths of a millimetre (the box 13 check boxes have four corners).
// The box 12 codes stand right of the box's "Code" column; the box 14 lines are
// as far in from the box's left edge as the other values of that column, and
// clear of its caption.
constexpr std::array<std::array<float, 2>, 70> positionTable = {{
    {52, 36},    {52, 123},   {52, 210},    {52, 253},   {52, 296},    {52, 339},   {52, 339},    {52, 339},
    {52, 463},   {52, 542},   {982, 542},   {547, 542},  {52, 629},    {52, 716},   {52, 803},    {52, 803},
    {52, 803},   {1082, 123}, {1542, 123},  {1082, 207}, {1542, 207},  {1082, 293}, {1542, 293},  {1082, 376},
    {1542, 376}, {1082, 462}, {1542, 462},  {1082, 546}, {1524, 546},  {1622, 546}, {1524, 633},  {1622, 633},
    {1524, 717}, {1622, 717}, {1524, 796},  {1622, 796}, {1095, 619},  {1114, 643}, {1114, 619},  {1095, 643},
    {1222, 619}, {1241, 643}, {1241, 619},  {1222, 643}, {1352, 619},  {1371, 643}, {1371, 619},  {1352, 643},
    {1082, 832}, {50, 928},   {50, 1002},   {152, 928},  {152, 1002},  {577, 928},  {577, 1002},  {882, 928},
    {882, 1002}, {1162, 928}, {1162, 1002}, {1472, 928}, {1472, 1002}, {1752, 928}, {1752, 1002}, {356, 1396},
    {377, 1416}, {377, 1396}, {356, 1416},  {1082, 719}, {1082, 764},  {1082, 809},
}};

// The room of a box 14 line, from its position to just inside the box's right
// edge: on the single form, and on each of the four copies.
constexpr float box14Millimetres = 40.9f;
constexpr float fourUpBox14Millimetres = 34.5f;

enum class Kind { Text, Amount };

struct Value {
    int index;
    const char *outlet;
    Kind kind;
    int cut = 0; // the first characters kept; 0: the whole text
};

// What prints at which position of the single form.
constexpr Value singleFormValues[] = {
    {1, "EmployerID", Kind::Text},
    {2, "CompanyName", Kind::Text, 37},
    {3, "EmployerAddress1", Kind::Text, 37},
    {4, "EmployerAddress2", Kind::Text, 37},
    {5, "EmployerCityStateZip", Kind::Text, 37},
    {8, "ControlNumber", Kind::Text},
    {9, "FirstName", Kind::Text, 17},
    {11, "LastName", Kind::Text, 17},
    {12, "EmployeeAddress1", Kind::Text, 37},
    {13, "EmployeeAddress2", Kind::Text, 37},
    {14, "EmployeeCityStateZip", Kind::Text, 37},
    {17, "ntb_WAGES", Kind::Amount},
    {18, "ntb_FITW", Kind::Amount},
    {19, "ntb_SoSW", Kind::Amount},
    {20, "ntb_SoSTW", Kind::Amount},
    {21, "ntb_MW", Kind::Amount},
    {22, "ntb_MTW", Kind::Amount},
    {23, "ntb_SST", Kind::Amount},
    {24, "ntb_ATS", Kind::Amount},
    {25, "ntb_AEP", Kind::Amount},
    {26, "ntb_DCB", Kind::Amount},
    {27, "ntb_NP", Kind::Amount},
    {28, "tb_CA", Kind::Text},
    {29, "ntb_AA", Kind::Amount},
    {30, "tb_CB", Kind::Text},
    {31, "ntb_AB", Kind::Amount},
    {32, "tb_CC", Kind::Text},
    {33, "ntb_AC", Kind::Amount},
    {34, "tb_CD", Kind::Text},
    {35, "ntb_AD", Kind::Amount},
    {49, "State1", Kind::Text},
    {50, "State2", Kind::Text},
    {51, "tb_SID1", Kind::Text},
    {52, "tb_SID2", Kind::Text},
    {53, "nb_SW1", Kind::Amount},
    {54, "nb_SW2", Kind::Amount},
    {55, "nb_SIT1", Kind::Amount},
    {56, "nb_SIT2", Kind::Amount},
    {57, "nb_LW1", Kind::Amount},
    {58, "nb_LW2", Kind::Amount},
    {59, "nb_LIT1", Kind::Amount},
    {60, "nb_LIT2", Kind::Amount},
    {61, "nb_LN1", Kind::Text},
    {62, "nb_LN2", Kind::Text},
};

constexpr std::pair<const char *, const char *> box14Lines[]
    = {{"Other141Txt", "Other141"}, {"Other142Txt", "Other142"}, {"Other143Txt", "Other143"}};

// An amount box prints only an amount above 0.
QString amountText(const QString &text)
{
    const FormCents::Cents cents = FormCents::fromText(text);
    return cents > 0 ? FormCents::text(cents) : QString();
}

QString valueText(const W2Boxes &boxes, const char *outlet, Kind kind, int cut)
{
    const QString text = boxes.field(outlet);
    if (kind == Kind::Amount)
        return amountText(text);
    return cut > 0 ? substringTo(text, cut) : text;
}

// A box 14 line: the label, a blank and the amount when there is one, the
// label cut to what the room holds beside the amount.
QString box14Text(const W2Boxes &boxes, int line, const QFont &font, qreal room)
{
    const QString amount = boxes.field(box14Lines[line].second);
    const QString amountText = amount.isEmpty() ? QString() : FormCents::text(FormCents::fromText(amount));
    const QString label = boxes.field(box14Lines[line].first);
    for (int kept = int(label.size()); kept > 0; --kept) {
        const QString text = substringTo(label, kept).trimmed() + QLatin1Char(' ') + amountText;
        if (TextMeasure::width(font, text) <= room)
            return text;
    }
    return QLatin1Char(' ') + amountText;
}

QFont courier(qreal size, bool isBold = false)
{
    return PrintFonts::font(QStringLiteral("Courier New"), size,
                            isBold ? FontTraitSet(FontTrait::Bold) : FontTraitSet());
}

QFont arial(qreal size, bool isBold = false)
{
    return PrintFonts::font(QStringLiteral("Arial"), size, isBold ? FontTraitSet(FontTrait::Bold) : FontTraitSet());
}

void drawSingleFormValues(PageGroup &page, const W2Boxes &boxes, const std::vector<QPointF> &at, const QFont &font)
{
    makeLabel(page, boxes.field("SocialSecurity"), font, at[0].x() + 123.73228454589844, at[0].y());
    for (const Value &value : singleFormValues)
        makeLabel(page, valueText(boxes, value.outlet, value.kind, value.cut), font, at[size_t(value.index)].x(),
                  at[size_t(value.index)].y());
    // A mark in the middle of its check box (between its first two corners).
    const std::pair<bool, int> marks[]
        = {{boxes.statutoryEmployee, 36}, {boxes.retirementPlan, 40}, {boxes.thirdPartySickPay, 44}};
    for (const auto &[on, first] : marks) {
        if (on) {
            const QPointF middle = (at[size_t(first)] + at[size_t(first + 1)]) / 2;
            makeCentredLabel(page, QStringLiteral("x"), courier(12, true), middle);
        }
    }
    const qreal box14Room = box14Millimetres * pointsPerMillimetre;
    for (int line = 0; line < 3; ++line)
        makeLabel(page, box14Text(boxes, line, font, box14Room), font, at[size_t(67 + line)].x(),
                  at[size_t(67 + line)].y());
}

void drawCopyCaption(PageGroup &page, const QString &copyType)
{
    auto &caption = makeLabel(page, W2Pages::copyCaption(copyType), arial(7, true), 0, 0);
    const QPointF top = W2Pages::pagePoint(12.3f, 125.5f);
    caption.setOrigin(top.x(), top.y() - caption.height());
}

// --- Four copies drawn on one page ------------------------------------------------

constexpr std::array<QPointF, 4> copyOrigins = {{{7, 7}, {110.9, 7}, {7, 144}, {110.9, 144}}};

struct GridLine {
    float x1, y1, x2, y2, width;
};
constexpr GridLine copyGrid[] = {
    {0, 0, 98.5f, 0, 1},
    {0, 6.4f, 98.5f, 6.4f, 0.5f},
    {27, 12.8f, 98.5f, 12.8f, 0.5f},
    {0, 16, 27, 16, 0.5f},
    {27, 19.1f, 98.5f, 19.1f, 0.5f},
    {0, 25.5f, 98.5f, 25.5f, 0.5f},
    {0, 44.5f, 98.5f, 44.5f, 0.5f},
    {0, 51, 98.5f, 51, 0.5f},
    {0, 70, 98.5f, 70, 0.5f},
    {0, 76.2f, 98.5f, 76.2f, 0.5f},
    {0, 82.4f, 98.5f, 82.4f, 0.5f},
    {0, 89, 24.8f, 89, 0.5f},
    {64, 89, 98.5f, 89, 0.5f},
    {0, 95.3f, 24.8f, 95.3f, 0.5f},
    {64, 95.3f, 98.5f, 95.3f, 0.5f},
    {0, 102, 98.5f, 102, 0.5f},
    {0, 111.4f, 98.5f, 111.4f, 0.5f},
    {0, 121, 98.5f, 121, 1},
    {0, 0, 0, 121, 1},
    {7.2f, 102, 7.2f, 107.1f, 0.5f},
    {24.8f, 82.4f, 24.8f, 102, 0.5f},
    {27, 6.4f, 27, 25.5f, 0.5f},
    {32, 70, 32, 82.4f, 0.5f},
    {34.6f, 102, 34.6f, 121, 0.5f},
    {61.8f, 6.4f, 61.8f, 25.5f, 0.5f},
    {64, 70, 64, 102, 0.5f},
    {66.8f, 0, 66.8f, 6.4f, 0.5f},
    {69, 102, 69, 121, 0.5f},
    {98.5f, 0, 98.5f, 121, 1},
};

struct Caption {
    const char *text;
    float x, y;
};
constexpr Caption commonCaptions[] = {
    {"OMB No.", 86.5f, 2.8f},
    {"1545-0008", 86.5f, 5.8f},
    {"a Employee soc. sec. no.", 0.5f, 8.8f},
    {"1 Wages, tips, other comp.", 27.5f, 8.8f},
    {"2 Federal Income tax withheld", 62.5f, 8.8f},
    {"3 Social security wages", 27.5f, 15.3f},
    {"4 Social security tax withheld", 62.5f, 15.3f},
    {"b Employer ID no. (EIN)", 0.5f, 18.5f},
    {"5 Medicare wages and tips", 27.5f, 21.8f},
    {"6 Medicare tax withheld", 62.5f, 21.8f},
    {"c Employer's name, address and ZIP code", 0.5f, 28.3f},
    {"d Control number", 0.5f, 47.3f},
    {"e Employee's name, address, and ZIP code", 0.5f, 53.6f},
    {"7 Social security tips", 0.5f, 72.7f},
    {"8 Allocated tips", 32.5f, 72.7f},
    {"9 Verification code", 64.5f, 72.7f},
    {"10 Dependent care benefits", 0.5f, 78.7f},
    {"11 Nonqualified plans", 32.5f, 78.7f},
    {"12a  Code  See instr. for box 12", 64.5f, 78.7f},
    {"13 Statutory employee", 0.5f, 85.3f},
    {"14 Other", 25.5f, 85.3f},
    {"12b  Code", 64.5f, 85.3f},
    {"Retirement plan", 4.5f, 91.6f},
    {"12c  Code", 64.5f, 91.6f},
    {"Third-party sick pay", 2.5f, 98.1f},
    {"12d  Code", 64.5f, 98.1f},
    {"15 State  Employer's State ID #", 0.5f, 111.1f},
    {"16 State wages, tips, etc.", 35, 111.1f},
    {"17 State income tax", 69.5f, 111.1f},
    {"18 Local wages, tips, etc.", 0.5f, 113.8f},
    {"19 Local income tax", 35, 113.8f},
    {"20 Locality name", 69.5f, 113.8f},
    {"Dept. of the Treasury - IRS", 72.5f, 123.5f},
};

struct CopyTexts {
    const char *heading1;
    const char *heading2;
    const char *footnote1;
    const char *footnote2;
};
constexpr CopyTexts copyTexts[] = {
    {"Copy B To Be Filed With Employee's", "Federal Tax Return",
     "This information is being furnished to the Internal Revenue Service", nullptr},
    {"Copy 2 To Be Filed With Employee's State,", "City, or Local Income Tax Return", nullptr, nullptr},
    {"Copy C For EMPLOYEE'S RECORDS", "(See Notice to Employee on back of Copy B.)",
     "This information is being furnished to IRS. If you are required to file a tax return, a negligence",
     "penalty/other sanction may be imposed on you if this income is taxable and you fail to report it."},
    {"Copy 2 To Be Filed With Employee's State,", "City, or Local Income Tax Return", nullptr, nullptr},
};

struct FourUpValue {
    const char *outlet;
    Kind kind;
    float x, y;
    int cut = 0;
};
constexpr FourUpValue fourUpValues[] = {
    {"SocialSecurity", Kind::Text, 0.5f, 14},
    {"EmployerID", Kind::Text, 0.5f, 24},
    {"ntb_WAGES", Kind::Amount, 35.5f, 13},
    {"ntb_FITW", Kind::Amount, 72.5f, 13},
    {"ntb_SoSW", Kind::Amount, 35.5f, 19.4f},
    {"ntb_SoSTW", Kind::Amount, 72.5f, 19.4f},
    {"ntb_MW", Kind::Amount, 35.5f, 25.7f},
    {"ntb_MTW", Kind::Amount, 72.5f, 25.7f},
    {"CompanyName", Kind::Text, 6, 32.6f, 37},
    {"EmployerAddress1", Kind::Text, 6, 35.6f, 37},
    {"EmployerAddress2", Kind::Text, 6, 38.6f, 37},
    {"EmployerCityStateZip", Kind::Text, 6, 41.6f, 37},
    {"ControlNumber", Kind::Text, 38.5f, 51.2f},
    {"EmployeeAddress1", Kind::Text, 6, 61.1f, 37},
    {"EmployeeAddress2", Kind::Text, 6, 64.1f, 37},
    {"EmployeeCityStateZip", Kind::Text, 6, 67.1f, 37},
    {"ntb_SST", Kind::Amount, 2.5f, 76.5f},
    {"ntb_ATS", Kind::Amount, 34.5f, 76.5f},
    {"ntb_DCB", Kind::Amount, 2.5f, 82.5f},
    {"ntb_NP", Kind::Amount, 34.5f, 82.5f},
    {"tb_CA", Kind::Text, 70.5f, 82.5f},
    {"ntb_AA", Kind::Amount, 76.5f, 82.5f},
    {"tb_CB", Kind::Text, 70.5f, 88.9f},
    {"ntb_AB", Kind::Amount, 76.5f, 88.9f},
    {"tb_CC", Kind::Text, 70.5f, 95.3f},
    {"ntb_AC", Kind::Amount, 76.5f, 95.3f},
    {"tb_CD", Kind::Text, 70.5f, 101.7f},
    {"ntb_AD", Kind::Amount, 76.5f, 101.7f},
    {"State1", Kind::Text, 1, 106},
    {"tb_SID1", Kind::Text, 8.5f, 106},
    {"State2", Kind::Text, 1, 109},
    {"tb_SID2", Kind::Text, 8.5f, 109},
    {"nb_SW1", Kind::Amount, 39.5f, 106},
    {"nb_SW2", Kind::Amount, 39.5f, 109},
    {"nb_SIT1", Kind::Amount, 73.5f, 106},
    {"nb_SIT2", Kind::Amount, 73.5f, 109},
    {"nb_LW1", Kind::Amount, 9.5f, 117.4f},
    {"nb_LW2", Kind::Amount, 9.5f, 120.6f},
    {"nb_LIT1", Kind::Amount, 39.5f, 117.4f},
    {"nb_LIT2", Kind::Amount, 39.5f, 120.6f},
    {"nb_LN1", Kind::Text, 73.5f, 117.4f},
    {"nb_LN2", Kind::Text, 73.5f, 120.6f},
};

QPointF inCopy(const QPointF &origin, float x, float y)
{
    return W2Pages::pagePoint(float(origin.x()) + x, float(origin.y()) + y);
}

void drawFourUp(PageGroup &page, const W2Boxes &boxes)
{
    auto &grid = page.make<DrawLine>();
    grid.frame = QRectF(0, 0, page.width(), page.height());
    for (const QPointF &origin : copyOrigins) {
        for (const GridLine &line : copyGrid)
            grid.lines.push_back(
                {line.width, false, inCopy(origin, line.x1, line.y1), inCopy(origin, line.x2, line.y2)});
    }
    const QFont caption = arial(6);
    const QFont value = courier(9, true);
    for (size_t copy = 0; copy < copyOrigins.size(); ++copy) {
        const QPointF origin = copyOrigins[copy];
        const auto place = [&](const QString &text, const QFont &font, float x, float y) {
            const QPointF at = inCopy(origin, x, y);
            makeLabel(page, text, font, at.x(), at.y());
        };
        const CopyTexts &texts = copyTexts[copy];
        place(QLatin1String(texts.heading1), arial(6.6, true), 0.5f, 3.3f);
        place(QLatin1String(texts.heading2), arial(6.6, true), 0.5f, 5.8f);
        if (texts.footnote1)
            place(QLatin1String(texts.footnote1), caption, -0.5f, 125.5f);
        if (texts.footnote2)
            place(QLatin1String(texts.footnote2), caption, -0.5f, 127.5f);
        place(QStringLiteral("2023"), arial(13.5, true), 70.5f, 5.8f);
        for (const Caption &common : commonCaptions)
            place(QLatin1String(common.text), caption, common.x, common.y);
        place(QStringLiteral("Form W-2 Wage and Tax Statement"), arial(6.6, true), -0.5f, 123.5f);

        for (const FourUpValue &entry : fourUpValues)
            place(valueText(boxes, entry.outlet, entry.kind, entry.cut), value, entry.x, entry.y);
        place(substringTo(boxes.field("FirstName") + QLatin1Char(' ') + boxes.field("LastName"), 37), value, 6, 58.1f);
        const std::tuple<bool, float> marks[]
            = {{boxes.statutoryEmployee, 88.9f}, {boxes.retirementPlan, 95.3f}, {boxes.thirdPartySickPay, 101.7f}};
        for (const auto &[on, y] : marks)
            place(on ? QStringLiteral("X") : QString(), value, 9.5f, y);
        for (int line = 0; line < 3; ++line)
            place(box14Text(boxes, line, value, fourUpBox14Millimetres * pointsPerMillimetre), value, 28.5f,
                  88.9f + 6.4f * float(line));
    }
}

} // namespace

float W2Pages::shiftMillimetres(const QString &inches)
{
    const float value = NumberReading::lenient(inches);
    return std::isfinite(value) ? value * float(PageMeasures::millimetresPerInch) : 0.0f;
}

QPointF W2Pages::pagePoint(float xMillimetres, float yMillimetres)
{
    const float inset = float(PageMeasures::formInset);
    const float x = xMillimetres * pointsPerMillimetre - inset;
    const float y = float(PageMeasures::formPageHeight) - (yMillimetres * pointsPerMillimetre - inset);
    return {x, y};
}

std::vector<QPointF> W2Pages::valuePositions(bool preprinted, const PrintSelectionW2 &shift)
{
    float dx = 0;
    float dy = 0;
    if (preprinted) {
        const float h = shiftMillimetres(shift.HTValue);
        const float v = shiftMillimetres(shift.VTValue);
        dx = shift.HTOffDir == QLatin1String("Left") ? -h : h;
        dy = shift.VTOffDir == QLatin1String("Up") ? -v : v;
    }
    std::vector<QPointF> points;
    points.reserve(positionTable.size());
    for (const auto &[x, y] : positionTable)
        points.push_back(pagePoint((x + 73.66f) / 10.0f + dx + 4.0f, (y + 50.8f) / 10.0f + dy + 8.5f));
    return points;
}

QString W2Pages::copyCaption(const QString &copyType)
{
    static const std::pair<const char *, const char *> captions[] = {
        {"Copy B-Employee Federal", "Copy B-To Be Filed With Employee's FEDERAL Tax Return."},
        {"Copy C-Employee Records", "Copy C-For EMPLOYEE'S RECORDS. (See Notice to Employee on back of Copy B.)"},
        {"Copy D-Employer", "Copy D-For Employer."},
        {"Copy 1-State", "Copy 1-For State, City, or Local Tax Department."},
        {"Copy 2-Employee State", "Copy 2-To Be Filed With Employee's State, City or Local Income Tax Return."},
    };
    for (const auto &[title, caption] : captions) {
        if (copyType == QLatin1String(title))
            return QLatin1String(caption);
    }
    return {};
}

std::vector<PageScene> W2Pages::sheets(const W2Boxes &statement, const PrintSelectionW2 &options, const PrintInfo &info)
{
    std::vector<PageScene> list;
    for (const W2Boxes &form : W2Figures::forms(statement))
        list.push_back(make(form, options, info));
    return list;
}

PageScene W2Pages::make(const W2Boxes &boxes, const PrintSelectionW2 &options, const PrintInfo &info)
{
    PageScene sheet = formSheet(info, QStringLiteral("W-2"));
    PageGroup &page = formPage(sheet);
    const bool preprinted = options.PaperType != QLatin1String("Blank");
    if (!preprinted && options.CopyType == QLatin1String(fourUpCopyType)) {
        // Copies 3 and 4 put their titles and footnotes below the form page, still on the sheet.
        page.clips = false;
        drawFourUp(page, boxes);
        return sheet;
    }
    const std::vector<QPointF> positions = valuePositions(preprinted, options);
    if (!preprinted) {
        addArt(page, Bundle::resourcePath(QLatin1String(blankArt)), QRectF(45, 24, 3271, 2251),
               QRectF(14.598426818847656, 352.8818359375, 547.0866088867188, 376.44097900390625));
        drawCopyCaption(page, options.CopyType);
    }
    drawSingleFormValues(page, boxes, positions, courier(preprinted ? 12 : 10));
    return sheet;
}
