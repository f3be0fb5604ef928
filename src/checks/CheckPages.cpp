#include "checks/CheckPages.h"

#include "checks/CheckFace.h"
#include "checks/CheckMeasures.h"
#include "checks/CheckTemplate.h"
#include "checks/CheckVoucher.h"
#include "checks/Functions.h"
#include "checks/PayStub.h"
#include "print/PageGroup.h"
#include "store/CompanyColumns.h"
#include "store/Helpers.h"

#include <functional>
#include <vector>

namespace {

constexpr double bandShareOfPaper = 0.3181818181818182; // 3.5 / 11

// The page measures of the paper and the company's print settings.
struct PageSettings {
    double bandHeight = 0;
    double paperWidth = 0;
    double horizontalShift = 0; // of every band
    double topShift = 0;        // the vertical shift of the top band
    double gap = 0;
    bool notBlankStock = false;
    QString position; // lower-cased

    static PageSettings of(const PrintInfo &info, const CheckPrintData &data)
    {
        const DataTable::Row company
            = data.companyTable.array.empty() ? DataTable::Row() : data.companyTable.array.front();
        const auto inches = [&company](int column) { return Functions::Cells::number(company, std::size_t(column)); };
        const double inch = info.paperSize.width() / CheckMeasures::widthInches;
        const double margin = (info.paperSize.width() - info.imageablePageBounds.width()) * 0.5;
        PageSettings settings;
        settings.bandHeight = info.paperSize.height() * bandShareOfPaper;
        settings.paperWidth = info.paperSize.width();
        settings.horizontalShift = (inches(T100::OffsetRight) - inches(T100::OffsetLeft)) * inch + margin;
        settings.topShift = (inches(T100::OffsetUp) - inches(T100::OffsetDown)) * inch + margin;
        settings.gap = inches(T100::CheckMargin) * inch;
        settings.notBlankStock = !parseBool(data.companyText(T100::BlankBankStock));
        settings.position = data.companyText(T100::CheckPosition).toLower();
        return settings;
    }
};

// One band of a page: its group, how it is drawn, and whether the page shows it.
struct Band {
    std::unique_ptr<PageGroup> group;
    std::function<void(PageGroup &, const BandGeometry &)> draw; // empty: no check for it
    bool shown = true;
};

Band makeBand(const QString &name, std::function<void(PageGroup &, const BandGeometry &)> draw, bool shown = true)
{
    Band band{std::make_unique<PageGroup>(), std::move(draw), shown};
    band.group->identifier = name;
    return band;
}

Band checkBand(const QString &name, const Check &check, const CheckPrintData &data, bool notBlankStock,
               bool shown = true)
{
    return makeBand(
        name,
        [&check, &data, notBlankStock](PageGroup &face, const BandGeometry &geometry) {
            CheckTemplate views;
            prepareCheckTemplate(views, data.layoutTable);
            drawCheck(face, views, checkTemplateFields(views), check, data, geometry, notBlankStock);
        },
        shown);
}

// Draws the bands in page order (the first with the top band's shift), hangs them
// from the page's top with the gap between, and adds the shown ones in `addOrder`.
PageScene stackBands(const PrintInfo &info, const PageSettings &settings, const std::vector<Band *> &pageOrder,
                     const std::vector<Band *> &addOrder)
{
    PageScene page(info.imageablePageBounds.size());
    double top = page.height();
    bool first = true;
    for (Band *band : pageOrder) {
        if (!band->draw)
            continue;
        const BandGeometry geometry{settings.bandHeight, settings.paperWidth, settings.horizontalShift,
                                    first ? settings.topShift : 0.0};
        band->draw(*band->group, geometry);
        if (!first)
            top -= settings.gap;
        top -= band->group->height();
        band->group->setOrigin(0, top);
        first = false;
    }
    for (Band *band : addOrder) {
        if (band->draw && band->shown)
            page.add(std::move(band->group));
    }
    return page;
}

// The page order of the check band and its two companions by the check position.
std::vector<Band *> byPosition(const QString &position, Band &check, Band &first, Band &second)
{
    if (position == QLatin1String("top"))
        return {&check, &first, &second};
    if (position == QLatin1String("middle"))
        return {&first, &check, &second};
    return {&first, &second, &check};
}

} // namespace

PageScene makeCheckWithVouchersPage(const PrintInfo &info, const Check &check, bool withVouchers,
                                    const CheckPrintData &data)
{
    const PageSettings settings = PageSettings::of(info, data);
    const auto voucher
        = [&check, &data](PageGroup &band, const BandGeometry &geometry) { drawVoucher(band, check, data, geometry); };
    Band face = checkBand(QStringLiteral("Check"), check, data, settings.notBlankStock);
    Band first = makeBand(QStringLiteral("Voucher 1"), voucher, withVouchers);
    Band second = makeBand(QStringLiteral("Voucher 2"), voucher, withVouchers);
    return stackBands(info, settings, byPosition(settings.position, face, first, second), {&face, &first, &second});
}

PageScene makePaycheckPage(const PrintInfo &info, const Check &check, bool stubOnly, const CheckPrintData &data,
                           const PayStubFigures &stub)
{
    const PageSettings settings = PageSettings::of(info, data);
    const auto payStub = [&stub](PageGroup &band, const BandGeometry &geometry) { drawPayStub(band, stub, geometry); };
    Band face = checkBand(QStringLiteral("Check"), check, data, settings.notBlankStock, !stubOnly);
    Band first = makeBand(QStringLiteral("Stub 1"), payStub);
    Band second = makeBand(QStringLiteral("Stub 2"), payStub);
    return stackBands(info, settings, byPosition(settings.position, face, first, second), {&face, &first, &second});
}

PageScene makeThreeCheckPage(const PrintInfo &info, const Check &first, const Check *second, const Check *third,
                             const CheckPrintData &data)
{
    const PageSettings settings = PageSettings::of(info, data);
    Band one = checkBand(QStringLiteral("Check 1"), first, data, settings.notBlankStock);
    Band two = second ? checkBand(QStringLiteral("Check 2"), *second, data, settings.notBlankStock)
                      : makeBand(QStringLiteral("Check 2"), {});
    Band three = second && third ? checkBand(QStringLiteral("Check 3"), *third, data, settings.notBlankStock)
                                 : makeBand(QStringLiteral("Check 3"), {});
    return stackBands(info, settings, {&one, &two, &three}, {&one, &two, &three});
}

qint64 ceilingDivide(qint64 a, qint64 b)
{
    if (b == 0)
        return 0;
    return a / b + (a % b != 0 ? 1 : 0);
}

bool printsThreePerPage(const CheckPrintData &data)
{
    return data.companyText(T100::CheckPosition).toLower() == QLatin1String("3-per-page");
}

std::vector<PageScene> makeThreeCheckPages(const PrintInfo &info, const std::vector<Check> &checks,
                                           const CheckPrintData &data)
{
    std::vector<PageScene> pages;
    for (std::size_t first = 0; first < checks.size(); first += 3) {
        const Check *second = first + 1 < checks.size() ? &checks[first + 1] : nullptr;
        const Check *third = first + 2 < checks.size() ? &checks[first + 2] : nullptr;
        pages.push_back(makeThreeCheckPage(info, checks[first], second, third, data));
    }
    return pages;
}
