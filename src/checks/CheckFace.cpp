#include "checks/CheckFace.h"

#include "checks/CheckAmount.h"
#include "checks/CheckLayout.h"
#include "checks/CheckMeasures.h"
#include "checks/MicrLine.h"
#include "platform/DatePattern.h"
#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageImage.h"
#include "print/PageMeasures.h"
#include "print/PrintFonts.h"
#include "store/CompanyColumns.h"
#include "store/Helpers.h"

#include <QDir>

#include <cmath>

namespace {

constexpr double micrFontSize = 12.0;
constexpr double micrLineDepth = 3.08; // inches below the check's top
// Inches from the check's left edge to the routing field's first transit symbol:
// position 43 counted from the right edge (position 1 ends 5/16 inch from it),
// so a nine-digit routing number fills positions 42 to 34 and its closing
// symbol stands in position 33.
constexpr double micrRoutingLeft = 2.8025;
constexpr double micrPitch = 0.125; // inches: one E-13B character

// Template views the face fills by position.
enum View : int {
    Amount = 0,
    TransitCode = 3,
    CheckNumber = 4,
    CompanyName = 6,
    Date = 7,
    Logo = 10,
    Memo = 11,
    PayeeName = 18,
    Signature = 19,
    TextAmount = 21,
};
constexpr auto payeeBlockName = "Payee Address";

// The face's measures: points an inch, the font scale, and the height H after the shift.
struct FaceScale {
    double inch;
    double font;
    double height;
    double horizontalShift;
    double verticalShift;

    double left(double x) const { return x * inch - horizontalShift; }
    // The bottom of an item `itemHeight` high whose top lies `y` inches below the check's top.
    double bottom(double y, double itemHeight) const { return height + verticalShift - y * inch - itemHeight; }
};

template <typename Item> Item *viewAt(CheckTemplate &views, int position)
{
    return dynamic_cast<Item *>(views.views[std::size_t(position)].get());
}

void setText(CheckTemplate &views, int position, const QString &text)
{
    if (auto *label = viewAt<PageLabel>(views, position))
        label->text = text;
}

void setField(const CheckTemplateFields &fields, const QString &key, const QString &text)
{
    if (PageLabel *label = fields.value(key))
        label->text = text;
}

void loadImage(CheckTemplate &views, int position, const QString &path)
{
    if (auto *image = viewAt<PageImage>(views, position))
        image->load(path);
}

// The two halves of the MICR line on the line 3.08 inches below the top: from
// the routing field on at its fixed place, the check-number block ending the
// line's gap before it.
void placeMicrLine(PageGroup &face, CheckTemplate &views, const CheckPrintData &data, const Check &check,
                   const FaceScale &scale, bool notBlankStock)
{
    const QFont micr = PrintFonts::font(QLatin1String(PrintFonts::micrFamily), micrFontSize * scale.font);
    const bool shown = parseBool(data.companyText(T100::NoDisplayMicr));
    PageLabel &account = *views.micrLabel;
    PageLabel &number = *views.micrLabel2;
    const MicrLineText line = micrLine(data.companyText(T100::BankRouteNo), data.companyText(T100::BankAccountNo),
                                       check.checkNumber, data.companyText(T100::CheckRoute));
    account.text = line.routing;
    number.text = line.checkNumber;
    for (PageLabel *label : {&account, &number}) {
        label->font = micr;
        label->hidden = !shown;
        label->sizeToFit();
    }
    const double routingLeft = scale.left(micrRoutingLeft);
    account.setOrigin(routingLeft, scale.bottom(micrLineDepth, account.height()));
    const double gap = double(line.gap.size()) * micrPitch * scale.inch;
    number.setOrigin(routingLeft - gap - number.width(), scale.bottom(micrLineDepth, number.height()));
    if (notBlankStock)
        return;
    face.add(std::move(views.micrLabel2));
    face.add(std::move(views.micrLabel));
}

// A block's lines in the block's layout font, stacked from the top; the block as
// wide as its widest line and as high as its lines.
void layOutBlock(PageGroup &block, const QFont &font)
{
    qreal width = 0;
    qreal height = 0;
    for (const auto &child : block.children()) {
        auto &line = static_cast<PageLabel &>(*child);
        line.font = font;
        if (line.text.isEmpty())
            line.text = QStringLiteral(" "); // an empty line keeps its place
        line.sizeToFit();
        width = std::max(width, line.width());
        height += line.height();
    }
    qreal top = height;
    for (const auto &child : block.children()) {
        top -= child->height();
        child->setOrigin(0, top);
    }
    block.setSize(width, height);
}

// Places one template view by its layout row; returns whether the face shows it.
bool placeView(PageItem &view, const CheckPrintData &data, int row, const FaceScale &scale, bool notBlankStock)
{
    const auto item = LayoutItem::read(data.layoutTable, row);
    if (!item)
        return false;
    view.hidden = !item->visible;
    switch (view.kind()) {
    case PageItem::Kind::Label: {
        auto &label = static_cast<PageLabel &>(view);
        label.font = layoutFont(data.layoutTable, row, scale.font);
        if (item->isCaption())
            label.text = notBlankStock ? QString() : item->text;
        label.sizeToFit();
        label.setOrigin(scale.left(item->x), scale.bottom(item->y, label.height()));
        return true;
    }
    case PageItem::Kind::Box: {
        auto &box = static_cast<PageBox &>(view);
        const double thickness = item->lineSize;
        box.frame = QRectF(std::round(scale.left(item->x)), std::round(scale.bottom(item->y, thickness)),
                           std::round((item->xEnd - item->x) * scale.inch), std::round(thickness));
        box.fillColor = Qt::black;
        box.borderColor = Qt::black;
        return !notBlankStock;
    }
    case PageItem::Kind::Image:
        view.frame = QRectF(scale.left(item->x), scale.bottom(item->yEnd, 0), (item->xEnd - item->x) * scale.inch,
                            (item->yEnd - item->y) * scale.inch);
        return !notBlankStock;
    case PageItem::Kind::Group: {
        auto &block = static_cast<PageGroup &>(view);
        layOutBlock(block, layoutFont(data.layoutTable, row, scale.font));
        block.setOrigin(scale.left(item->x), scale.bottom(item->y, block.height()));
        return !notBlankStock || view.identifier == QLatin1String(payeeBlockName);
    }
    case PageItem::Kind::Lines:
        break;
    }
    return false;
}

} // namespace

void drawCheck(PageGroup &face, CheckTemplate &views, const CheckTemplateFields &fields, const Check &check,
               const CheckPrintData &data, const BandGeometry &band, bool notBlankStock)
{
    const FaceScale scale{band.width / CheckMeasures::widthInches, band.width / PageMeasures::letterWidth,
                          band.height - band.verticalShift, band.horizontalShift, band.verticalShift};
    face.setSize(band.width - 2 * band.horizontalShift, scale.height);

    setField(fields, QStringLiteral("BankName"), data.companyText(T100::BankName));
    setField(fields, QStringLiteral("BankAddress1"), data.companyText(T100::BankInfo1));
    setField(fields, QStringLiteral("BankAddress2"), data.companyText(T100::BankInfo2));
    setField(fields, QStringLiteral("BankAddress3"), data.companyText(T100::BankInfo3));
    if (!notBlankStock) {
        setText(views, TransitCode, data.companyText(T100::TransitCode));
        setText(views, CompanyName, data.companyText(T100::Company1));
    }
    loadImage(views, Logo, QDir(data.companyFolder).filePath(QStringLiteral("logo")));
    loadImage(views, Signature, QDir(data.companyFolder).filePath(QStringLiteral("signature")));
    setField(fields, QStringLiteral("AddressLine1"), data.companyText(T100::Company2));
    setField(fields, QStringLiteral("AddressLine2"), data.companyText(T100::Company3));
    setField(fields, QStringLiteral("AddressLine3"), data.companyText(T100::Company4));
    placeMicrLine(face, views, data, check, scale, notBlankStock);

    setText(views, CheckNumber, QString::number(check.checkNumber));
    setText(views, PayeeName, check.payee);
    setText(views, Amount, CheckAmount::figures(check.amount));
    setText(views, TextAmount, amountInWords(check.amount) + QStringLiteral("**"));
    setText(views, Memo, check.memo);
    setText(views, Date, DatePattern::format(check.date, QStringLiteral("MM/dd/yyyy")));
    setField(fields, QStringLiteral("PayeeAddressName"), check.payeeName);
    setField(fields, QStringLiteral("PayeeAddress1"), check.address1);
    setField(fields, QStringLiteral("PayeeAddress2"), check.address2);
    setField(fields, QStringLiteral("PayeeAddress3"), check.address3);

    for (auto &view : views.views) {
        if (!view)
            continue;
        const int row = data.book.value(view->identifier, -1);
        if (placeView(*view, data, row, scale, notBlankStock))
            face.add(std::move(view));
    }
}
