// print_bench: printing to PDF, per sheet, against a bare PDF writer drawing the same items.
//
// A company of 1,000 employees (--employees N for another count) with 52 weekly
// paychecks of 2023 each, copied from one calculated paycheck. Each case reads
// its figures (timed on its own), then lays its pages out for Letter paper and
// prints them through SheetPrinter to a PDF at 1200 dots per inch, as a print
// run does once the print panel has answered. The bare figure draws the same
// texts, fills, boxes, lines and images of every sheet straight onto a
// QPdfWriter: positions worked out beforehand, nothing measured, each image
// file decoded once in the run. Each is timed in processor seconds, the
// fastest of two runs. Name cases on the command line to run only those
// (summary-year, detail-quarter, detail-year, checks, w2, 941); --output DIR
// keeps the PDFs.
// The last line is "ratio R", the largest ratio of print to bare seconds a sheet.

#include "BenchCompany.h"

#include "checks/CheckPages.h"
#include "checks/CheckTables.h"
#include "checks/Functions.h"
#include "checks/PayStubFigures.h"
#include "checks/PaycheckList.h"
#include "forms/941/Form941Calculation.h"
#include "forms/941/Form941Company.h"
#include "forms/941/Form941Pages.h"
#include "forms/w2/PrintSelectionW2.h"
#include "forms/w2/W2Figures.h"
#include "forms/w2/W2Pages.h"
#include "platform/Bundle.h"
#include "print/DrawLine.h"
#include "print/PageBox.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PrintInfo.h"
#include "print/SheetPrinter.h"
#include "print/TextMeasure.h"
#include "reports/EmployeeDetail.h"
#include "reports/EmployeeDetailPage.h"
#include "reports/EmployeeSummary.h"
#include "reports/EmployeeSummaryPage.h"
#include "store/CompanyConnections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace {

constexpr int defaultEmployees = 1000;
constexpr int paychecksPerEmployee = 52;
constexpr int printedChecks = 1000;
constexpr int returnCopies = 100; // the 941 return's three pages, printed this many times in one run
constexpr int resolution = 1200;  // a high-resolution printer's, as the print run asks for
constexpr int runs = 2;           // of each print, the fastest counts
constexpr qreal pointsPerInch = 72;
// A report row starts right at a sheet's cut; rounding may leave its top a hair above it.
constexpr qreal cutTolerance = 0.01;

using PageMaker = std::function<std::vector<PageScene>(const PrintInfo &info)>;

// Seconds of processor time the program has used: on a machine shared with
// other work, wall-clock time would count their turns too.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A writer on Letter paper at the print run's resolution, full page, without margins.
void setUp(QPdfWriter &writer)
{
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    writer.setResolution(resolution);
}

// --- The bare writer: every sheet as the calls that draw it ---

struct BareText {
    QFont font; // at its size in the painter's units
    QPointF baseline;
    QString text;
    QColor color;
};
struct BareRect {
    QRectF rect;
    QColor fill;   // invalid: none
    QColor border; // invalid: none
    qreal borderWidth = 0;
};
struct BareSegment {
    QPointF from;
    QPointF to;
    qreal width = 1;
    bool dash = false;
};
struct BareImage {
    QRectF target;
    std::size_t picture = 0; // of BareSheets::pictures
};
using BareCall = std::variant<BareText, BareRect, BareSegment, BareImage>;

struct BareSheet {
    qreal scale = 1; // scene points to paper points
    std::vector<BareCall> calls;
};

// An image file and the part of it that pages show.
struct BarePicture {
    QString path;
    QRect part;

    bool operator==(const BarePicture &other) const = default;
};

// Lays the pages out as calls, each top-level item on the sheet its top falls
// on, the way the pages print: points with y down from the sheet's top.
class BareSheets
{
public:
    BareSheets(const std::vector<PageScene> &pages, const PrintInfo &info, SheetFit fit)
    {
        const QRectF area = info.imageablePageBounds;
        for (const PageScene &page : pages) {
            const qreal scale = fit == SheetFit::FitToWidth ? area.width() / page.width() : 1.0;
            const qreal sheetHeight = area.height() / scale;
            const int count = SheetPrinter::sheetCount(page, info, fit);
            const std::size_t first = sheets.size();
            sheets.resize(first + std::size_t(count), BareSheet{scale, {}});
            for (const auto &item : page.root().children()) {
                const qreal topDistance = page.height() - item->top();
                const int sheet = std::clamp(int(std::floor((topDistance + cutTolerance) / sheetHeight)), 0, count - 1);
                add(*item, QPointF(0, -sheet * sheetHeight), page.height(), sheets[first + std::size_t(sheet)]);
            }
        }
    }

    std::vector<BareSheet> sheets;
    std::vector<BarePicture> pictures; // each drawn part of each image file, once

private:
    void add(const PageItem &item, const QPointF &origin, qreal parentHeight, BareSheet &sheet)
    {
        if (item.hidden)
            return;
        const QRectF rect(origin.x() + item.left(), origin.y() + parentHeight - item.top(), item.width(),
                          item.height());
        switch (item.kind()) {
        case PageItem::Kind::Label:
            addLabel(static_cast<const PageLabel &>(item), rect, sheet);
            break;
        case PageItem::Kind::Box: {
            const auto &box = static_cast<const PageBox &>(item);
            sheet.calls.push_back(BareRect{rect, box.fillColor, box.borderColor, box.borderWidth});
            break;
        }
        case PageItem::Kind::Lines:
            for (const Line &line : static_cast<const DrawLine &>(item).lines) {
                const auto onSheet = [&rect](const QPointF &point) {
                    return QPointF(rect.left() + point.x(), rect.bottom() - point.y());
                };
                sheet.calls.push_back(
                    BareSegment{onSheet(line.pointS), onSheet(line.pointE), line.strokeWidth, line.isDash});
            }
            break;
        case PageItem::Kind::Image:
            addImage(static_cast<const PageImage &>(item), rect, sheet);
            break;
        case PageItem::Kind::Group:
            for (const auto &child : static_cast<const PageGroup &>(item).children())
                add(*child, rect.topLeft(), rect.height(), sheet);
            break;
        }
    }

    void addLabel(const PageLabel &label, const QRectF &rect, BareSheet &sheet)
    {
        if (label.background == PageLabel::Background::White)
            sheet.calls.push_back(BareRect{rect, Qt::white, {}, 0});
        QRectF textRect = rect;
        if (label.boxed) {
            sheet.calls.push_back(BareRect{rect, {}, Qt::black, 1});
            textRect.adjust(PageLabel::boxInset, PageLabel::boxInset, -PageLabel::boxInset, -PageLabel::boxInset);
        }
        QFont font = label.font;
        font.setPointSizeF(label.font.pointSizeF() * pointsPerInch / resolution);
        const QStringList lines = label.lines();
        const qreal lineHeight = TextMeasure::lineHeight(label.font);
        qreal baseline = textRect.top() + TextMeasure::ascent(label.font);
        if (label.alignment.testFlag(Qt::AlignBottom))
            baseline += textRect.height() - lineHeight * lines.size();
        else if (label.alignment.testFlag(Qt::AlignVCenter))
            baseline += (textRect.height() - lineHeight * lines.size()) / 2;
        for (const QString &line : lines) {
            const qreal room = textRect.width() - TextMeasure::width(label.font, line);
            const qreal offset = label.alignment.testFlag(Qt::AlignRight) ? room
                : label.alignment.testFlag(Qt::AlignHCenter)              ? room / 2
                                                                          : 0;
            sheet.calls.push_back(BareText{font, QPointF(textRect.left() + offset, baseline), line, label.textColor});
            baseline += lineHeight;
        }
    }

    void addImage(const PageImage &item, const QRectF &rect, BareSheet &sheet)
    {
        if (item.image.isNull())
            return;
        const BarePicture picture{item.source, item.sourceRect().toRect()};
        auto known = std::find(pictures.begin(), pictures.end(), picture);
        if (known == pictures.end())
            known = pictures.insert(pictures.end(), picture);
        const QRectF drawn = item.drawnRect();
        sheet.calls.push_back(BareImage{
            QRectF(rect.left() + drawn.x(), rect.bottom() - drawn.y() - drawn.height(), drawn.width(), drawn.height()),
            std::size_t(known - pictures.begin())});
    }
};

// Each picture decoded and cut out once, as a print run must.
std::vector<QImage> decode(const std::vector<BarePicture> &pictures)
{
    std::vector<QImage> images;
    for (const BarePicture &picture : pictures) {
        QImageReader reader(picture.path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        images.push_back(picture.part == image.rect() ? image : image.copy(picture.part));
    }
    return images;
}

void draw(QPainter &painter, const BareCall &call, const std::vector<QImage> &images)
{
    if (const auto *text = std::get_if<BareText>(&call)) {
        painter.setFont(text->font);
        painter.setPen(text->color);
        painter.drawText(text->baseline, text->text);
    } else if (const auto *rect = std::get_if<BareRect>(&call)) {
        if (rect->fill.isValid())
            painter.fillRect(rect->rect, rect->fill);
        if (rect->border.isValid()) {
            QPen pen(rect->border);
            pen.setWidthF(rect->borderWidth);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const qreal half = rect->borderWidth / 2;
            painter.drawRect(rect->rect.adjusted(half, half, -half, -half));
        }
    } else if (const auto *segment = std::get_if<BareSegment>(&call)) {
        QPen pen(Qt::black);
        pen.setWidthF(segment->width);
        pen.setCapStyle(Qt::RoundCap);
        if (segment->dash)
            pen.setDashPattern({1.0 / segment->width, 2.0 / segment->width});
        painter.setPen(pen);
        painter.drawLine(segment->from, segment->to);
    } else if (const auto *image = std::get_if<BareImage>(&call)) {
        painter.drawImage(image->target, images[image->picture]);
    }
}

void drawBare(const QString &path, const BareSheets &bare, const PrintInfo &info)
{
    const std::vector<QImage> images = decode(bare.pictures);
    const std::vector<BareSheet> &sheets = bare.sheets;
    QPdfWriter writer(path);
    setUp(writer);
    QPageLayout layout = writer.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QPainter painter(&writer);
    const qreal dotsPerPoint = writer.logicalDpiX() / pointsPerInch;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        if (s > 0)
            writer.newPage();
        painter.save();
        painter.scale(dotsPerPoint, dotsPerPoint);
        painter.translate(info.imageablePageBounds.topLeft());
        painter.scale(sheets[s].scale, sheets[s].scale);
        for (const BareCall &call : sheets[s].calls)
            draw(painter, call, images);
        painter.restore();
    }
}

// --- The cases ---

struct Case {
    const char *name;
    SheetFit fit;
    std::function<PageMaker()> read; // reads the figures; gives the page maker of the print
};

ReportHeading heading(const char *title, const ReportPeriod &period)
{
    return {QString::fromLatin1(title), QStringLiteral("Brindle Mills"), period.caption()};
}

PageMaker detailPages(const CompanyFile &company, const ReportPeriod &period)
{
    auto detail = std::make_shared<EmployeeDetail>(EmployeeDetail::read(company.db(), period, std::nullopt));
    return [detail, period](const PrintInfo &info) {
        return employeeDetailPage(heading("Employee Detail", period),
                                  {QStringLiteral("All"), QStringLiteral("999-99-9999")}, *detail,
                                  ReportFrame::sheetHeight(info))
            .takeSheets();
    };
}

PageMaker summaryPages(const CompanyFile &company, const ReportPeriod &period)
{
    auto summary = std::make_shared<EmployeeSummary>(EmployeeSummary::read(company.db(), period));
    return [summary, period](const PrintInfo &info) {
        return employeeSummaryPage(heading("Employee Summary", period), *summary, ReportFrame::sheetHeight(info))
            .takeSheets();
    };
}

struct CheckRun {
    CheckTables tables;
    std::vector<Check> checks;
    std::vector<PayStubFigures> stubs;
};

PageMaker checkPages(const CompanyFile &company)
{
    auto run
        = std::make_shared<CheckRun>(CheckRun{CheckTables::read(company.db(), CompanyConnections::folder()), {}, {}});
    const DataTable list = PaycheckList::reader(CompanyConnections::current(), QDate(2023, 1, 1))->next(printedChecks);
    for (int row = 0; row < std::min(printedChecks, list.rowCount()); ++row) {
        run->checks.push_back(Functions::checkFromPaycheckRow(list.array[std::size_t(row)]));
        run->stubs.push_back(PayStubFigures::load(company.db(), run->tables.company, run->checks.back().serialNumber));
    }
    return [run](const PrintInfo &info) {
        const CheckPrintData data = run->tables.printData();
        std::vector<PageScene> pages;
        for (std::size_t i = 0; i < run->checks.size(); ++i)
            pages.push_back(makePaycheckPage(info, run->checks[i], false, data, run->stubs[i]));
        return pages;
    };
}

PageMaker w2Pages(const CompanyFile &company)
{
    auto forms = std::make_shared<std::vector<W2Boxes>>();
    for (const W2Employee &employee : W2Figures::employees(company.db()))
        forms->push_back(W2Figures::compute(company.db(), employee, 2023));
    return [forms](const PrintInfo &info) {
        std::vector<PageScene> pages;
        for (const W2Boxes &boxes : *forms)
            pages.push_back(W2Pages::make(boxes, PrintSelectionW2(), info));
        return pages;
    };
}

PageMaker returnPages(const CompanyFile &company)
{
    const Form941Period quarter(2023, 1);
    auto form = std::make_shared<Form941Return>(
        Form941Return::from(Form941Calculation::compute(company.db(), quarter), *Form941Company::load(company.db())));
    return [form](const PrintInfo &info) {
        std::vector<PageScene> pages;
        for (int copy = 0; copy < returnCopies; ++copy) {
            std::vector<PageScene> one = Form941Pages::make(*form, Form941Document::Return, info);
            std::move(one.begin(), one.end(), std::back_inserter(pages));
        }
        return pages;
    };
}

std::vector<Case> cases(const CompanyFile &company)
{
    const ReportPeriod quarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};
    const ReportPeriod year{QDate(2023, 1, 1), QDate(2023, 12, 31)};
    return {
        {"summary-year", SheetFit::FitToWidth, [&company, year] { return summaryPages(company, year); }},
        {"detail-quarter", SheetFit::FitToWidth, [&company, quarter] { return detailPages(company, quarter); }},
        {"detail-year", SheetFit::FitToWidth, [&company, year] { return detailPages(company, year); }},
        {"checks", SheetFit::ActualSize, [&company] { return checkPages(company); }},
        {"w2", SheetFit::ActualSize, [&company] { return w2Pages(company); }},
        {"941", SheetFit::ActualSize, [&company] { return returnPages(company); }},
    };
}

double megabytes(const QString &path)
{
    return double(QFileInfo(path).size()) / 1e6;
}

// The fastest of `runs` runs of the work, seconds: the first run of a case also
// loads the fonts and glyphs the next runs find ready.
double fastest(const std::function<void()> &work)
{
    double best = 0;
    for (int run = 0; run < runs; ++run) {
        const double start = processorSeconds();
        work();
        const double seconds = processorSeconds() - start;
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// Reads and prints the case, then draws it bare; returns the ratio of the two
// figures a sheet, or nothing when the PDF could not be written.
std::optional<double> runCase(const Case &benchCase, const QDir &output)
{
    const double start = processorSeconds();
    const PageMaker makePages = benchCase.read();
    const double read = processorSeconds() - start;

    const QString printedPath = output.filePath(QString::fromLatin1(benchCase.name) + QStringLiteral(".pdf"));
    int sheets = 0;
    bool written = false;
    PrintInfo info;
    const double printed = fastest([&] {
        QPdfWriter writer(printedPath);
        setUp(writer);
        info = PrintInfo::of(writer);
        std::vector<PageScene> pages = makePages(info);
        sheets = 0;
        for (const PageScene &page : pages)
            sheets += SheetPrinter::sheetCount(page, info, benchCase.fit);
        written = SheetPrinter::print(writer, info, std::move(pages), benchCase.fit);
    });
    if (!written) {
        std::fprintf(stderr, "%s could not be printed to %s\n", benchCase.name, qPrintable(printedPath));
        return std::nullopt;
    }

    const QString barePath = output.filePath(QString::fromLatin1(benchCase.name) + QStringLiteral("-bare.pdf"));
    const BareSheets bare(makePages(info), info, benchCase.fit);
    const double drawn = fastest([&] { drawBare(barePath, bare, info); });

    const double ratio = drawn > 0 ? printed / drawn : 0;
    std::printf("%-15s %5d sheets  read %6.2f s  print %7.2f s %7.2f ms/sheet %7.2f MB  bare %6.2f s %6.2f ms/sheet "
                "%6.2f MB  ratio %.2f\n",
                benchCase.name, sheets, read, printed, 1000 * printed / sheets, megabytes(printedPath), drawn,
                1000 * drawn / sheets, megabytes(barePath), ratio);
    std::fflush(stdout);
    return ratio;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Bundle::setResourcesDir(QStringLiteral(BRINDLEWAY_RESOURCES_DIR));

    int employees = defaultEmployees;
    QString outputFolder;
    QStringList chosen;
    const QStringList arguments = app.arguments().mid(1);
    for (int a = 0; a < arguments.size(); ++a) {
        if (arguments[a] == QLatin1String("--employees") && a + 1 < arguments.size())
            employees = arguments[++a].toInt();
        else if (arguments[a] == QLatin1String("--output") && a + 1 < arguments.size())
            outputFolder = arguments[++a];
        else
            chosen << arguments[a];
    }

    const CompanyFile company;
    if (!company.isReady()) {
        std::fprintf(stderr, "The company file could not be made from the template\n");
        return 1;
    }
    std::printf("setting up %d employees with %d paychecks each...\n", employees, paychecksPerEmployee);
    BenchCompany::fill(company, employees, paychecksPerEmployee);
    company.db().execute(QStringLiteral("UPDATE T101 SET CompanyName = 'Brindle Mills', EIN = '12-3456789'"));
    // The check face draws the company folder's logo and signature on every check.
    const QDir folder(CompanyConnections::folder());
    QFile::copy(Bundle::resourcePath(QStringLiteral("logo.png")), folder.filePath(QStringLiteral("logo")));
    QFile::copy(Bundle::resourcePath(QStringLiteral("signature.png")), folder.filePath(QStringLiteral("signature")));

    // The PDFs go to --output when given, to be looked at; else to a folder removed at the end.
    const QTemporaryDir temporary;
    const QDir output(outputFolder.isEmpty() ? temporary.path() : outputFolder);
    QDir().mkpath(output.path());
    double worst = 0;
    for (const Case &benchCase : cases(company)) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(benchCase.name)))
            continue;
        const std::optional<double> ratio = runCase(benchCase, output);
        if (!ratio)
            return 1;
        worst = std::max(worst, *ratio);
    }
    std::printf("ratio %.2f\n", worst);
    return 0;
}
