#include "reports/ReportPage.h"

#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"
#include "print/SheetCut.h"
#include "print/SheetPrinter.h"

#include <algorithm>
#include <cmath>

namespace {

const QString arial = QStringLiteral("Arial");
constexpr qreal rowSpace = 5;      // above the cells of a row, and above a total line
constexpr qreal growthMargin = 40; // the page grows when less than this remains below a row
constexpr qsizetype rowsBetweenProgress = 100;
constexpr qreal rowBoxRight = ReportFrame::rowX + ReportFrame::rowWidth;
// A printed sheet after the first has its column headings this far below its
// top, as the title stands on the first.
constexpr qreal continuedHeadingsTop = 20;
// The foot of every printed sheet, which rows leave to "Page N of M": the line
// stands this high above the sheet's lower edge.
constexpr qreal footHeight = 40;
constexpr qreal pageNumberBottom = 14;

const Qt::Alignment amountAlignment = Qt::AlignRight | Qt::AlignTop;

} // namespace

QFont ReportFrame::cellFont()
{
    return PrintFonts::font(arial, cellSize);
}

QFont ReportFrame::boldFont()
{
    return PrintFonts::font(arial, cellSize, FontTrait::Bold);
}

QFont ReportFrame::titleFont()
{
    return PrintFonts::font(arial, titleSize, FontTrait::Bold);
}

qreal ReportFrame::sheetHeight(const PrintInfo &info)
{
    return SheetPrinter::fittedSheetHeight(info, pageWidth);
}

ReportPage::ReportPage(qreal startDistance, const SheetLayout &layout)
    : m_scene(ReportFrame::pageSize)
    , m_height(ReportFrame::pageHeight)
    , m_distance(startDistance)
    , m_sheetHeight(layout.sheetHeight)
    , m_progress(layout.progress)
    , m_continuedStart(continuedHeadingsTop)
{ }

std::vector<ReportPage::Cell> ReportPage::cells(const std::vector<Column> &columns, const std::vector<QString> &texts)
{
    std::vector<Cell> row;
    row.reserve(columns.size());
    for (std::size_t column = 0; column < columns.size() && column < texts.size(); ++column)
        row.push_back(columns[column].cell(texts[column]));
    return row;
}

PageLabel &ReportPage::addLabel(const QString &identifier, const QString &text, qreal x, qreal distance,
                                const QFont &font, qreal width, qreal room)
{
    auto &label = m_scene.make<PageLabel>(text, font);
    label.identifier = identifier;
    label.wrapWidth = width;
    if (width <= 0)
        label.room = room > 0 ? room : rowBoxRight - x;
    label.background = PageLabel::Background::White;
    label.sizeToFit();
    label.setOrigin(x, m_scene.height() - distance - label.height());
    return label;
}

PageLabel &ReportPage::addAmount(const QString &identifier, const QString &text, qreal x, qreal distance, qreal width)
{
    auto &label = m_scene.make<PageLabel>(QString(), ReportFrame::cellFont());
    label.identifier = identifier;
    label.alignment = amountAlignment;
    fitLine(label, text, width, x);
    label.setOrigin(x, m_scene.height() - distance - label.height());
    return label;
}

void ReportPage::addHeading(const ReportHeading &heading)
{
    addLabel(QStringLiteral("title"), heading.title, ReportFrame::rowX, 20, ReportFrame::titleFont());
    addLabel(QStringLiteral("CompanyName"), heading.companyName, ReportFrame::rowX, 52, ReportFrame::boldFont());
    addLabel(QStringLiteral("daterange"), heading.period, ReportFrame::rowX, 72);
}

void ReportPage::addColumnHeadings(const std::vector<Column> &columns, qreal distance, qreal ruleHeight)
{
    const std::size_t first = m_scene.root().children().size();
    std::vector<PageLabel *> headings;
    qreal tallest = 0;
    for (const Column &column : columns) {
        PageLabel &label = addLabel(column.identifier, column.heading, ReportFrame::rowX + column.x, distance,
                                    ReportFrame::boldFont(), column.width);
        headings.push_back(&label);
        tallest = std::max(tallest, label.height());
    }
    // Headings of one line and of two stand on one line over the rule.
    for (std::size_t column = 0; column < columns.size(); ++column) {
        PageLabel &label = *headings[column];
        const Qt::Alignment across = columns[column].kind == CellKind::Amount ? Qt::AlignRight : Qt::AlignLeft;
        label.alignment = across | Qt::AlignBottom;
        label.setSize(label.width(), tallest);
        label.setOrigin(label.left(), m_scene.height() - distance - tallest);
    }
    addRule(QStringLiteral("lineBox"), ReportFrame::rowX, m_distance - ruleHeight, ReportFrame::rowWidth, ruleHeight);
    const auto &added = m_scene.root().children();
    const qreal headingsTop = m_scene.height() - distance;
    for (std::size_t item = first; item < added.size(); ++item) {
        m_headings.push_back(added[item]->clone());
        m_headings.back()->frame.translate(0, -headingsTop);
    }
    m_continuedStart = continuedHeadingsTop + m_distance - distance;
}

qreal ReportPage::addFields(const std::vector<Field> &fields, qreal distance, qreal valueX, qreal valueRoom)
{
    constexpr qreal fieldStep = 16;
    for (const Field &field : fields) {
        addLabel(QString(), QString::fromLatin1(field.caption), ReportFrame::rowX, distance, ReportFrame::boldFont(), 0,
                 valueX - ReportFrame::textGap - ReportFrame::rowX);
        addLabel(QString::fromLatin1(field.outlet), field.text, valueX, distance, ReportFrame::cellFont(), 0,
                 valueRoom);
        distance += fieldStep;
    }
    return distance;
}

std::vector<ReportPage::Field> ReportPage::companyFields(const ReportCompany &company)
{
    return {{"EIN:", "EIN", company.ein},
            {"State ID:", "StateID", company.stateId},
            {"Local ID:", "LocalID", company.localId}};
}

std::vector<PageScene> ReportPage::emptySheets()
{
    std::vector<PageScene> sheets;
    sheets.emplace_back(ReportFrame::pageSize);
    return sheets;
}

void ReportPage::addRule(const QString &identifier, qreal x, qreal distance, qreal width, qreal height)
{
    auto &rule = m_scene.add(PageBox::rule(QRectF(x, m_scene.height() - distance - height, width, height)));
    rule.identifier = identifier;
}

qreal ReportPage::startOf(qreal height) const
{
    if (m_sheetHeight <= 0)
        return m_distance;
    const qreal nextSheet = (std::floor(m_distance / m_sheetHeight) + 1) * m_sheetHeight;
    const qreal roomOfASheet = m_sheetHeight - footHeight - m_continuedStart;
    if (m_distance + height <= nextSheet - footHeight || height > roomOfASheet)
        return m_distance;
    return nextSheet + m_continuedStart;
}

void ReportPage::makeRoomFor(qreal bottomDistance)
{
    m_height = std::max(m_height, bottomDistance);
}

bool ReportPage::goesOn(qsizetype done, qsizetype total)
{
    if (m_progress && !m_stopped && done % rowsBetweenProgress == 0)
        m_stopped = !m_progress(done, total);
    return !m_stopped;
}

PageScene &ReportPage::scene()
{
    m_scene.setHeightKeepingTop(m_height);
    return m_scene;
}

PageScene ReportPage::take()
{
    return std::move(scene());
}

std::vector<PageScene> ReportPage::takeSheets()
{
    std::vector<PageScene> sheets;
    if (m_sheetHeight <= 0) {
        sheets.push_back(take());
        return sheets;
    }
    // The sheets reach down to the lowest item: the page may have grown past it.
    const PageScene &page = scene();
    qreal lowest = page.height();
    for (const auto &item : page.root().children())
        lowest = std::min(lowest, item->drawnBounds().y());
    const int count = SheetCut::sheetCount(page.height() - lowest, m_sheetHeight);
    m_scene.setHeightKeepingTop(count * m_sheetHeight);
    sheets = SheetCut::cut(std::move(m_scene), m_sheetHeight);
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        if (sheet > 0)
            addContinuedHeadings(sheets[sheet]);
        addPageNumber(sheets[sheet], int(sheet) + 1, int(sheets.size()));
    }
    return sheets;
}

void ReportPage::addContinuedHeadings(PageScene &sheet) const
{
    for (const auto &heading : m_headings) {
        PageItem &copy = sheet.add(heading->clone());
        copy.frame.translate(0, sheet.height() - continuedHeadingsTop);
    }
}

void ReportPage::addPageNumber(PageScene &sheet, int number, int count)
{
    auto &label = sheet.make<PageLabel>(QString(), ReportFrame::cellFont());
    label.identifier = ReportFrame::pageNumber;
    label.alignment = Qt::AlignHCenter | Qt::AlignTop;
    fitLine(label, QStringLiteral("Page %1 of %2").arg(number).arg(count), ReportFrame::rowWidth, ReportFrame::rowX);
    label.setOrigin(ReportFrame::rowX, pageNumberBottom);
}

void ReportPage::addRow(const std::vector<Cell> &cells, const QFont &font)
{
    auto row = std::make_unique<PageGroup>();
    row->identifier = ReportFrame::addedRow;
    qreal tallest = 0;
    for (const Cell &cell : cells) {
        auto &label = row->make<PageLabel>(QString(), font);
        if (cell.kind == CellKind::Amount) {
            label.alignment = amountAlignment;
            fitLine(label, cell.text, cell.width, cell.x);
        } else {
            fitText(label, cell.text, cell.width, cell.x);
        }
        tallest = std::max(tallest, label.height());
    }
    const qreal height = tallest + rowSpace;
    row->add(PageBox::rule(QRectF(0, 0, ReportFrame::rowWidth, 1)));
    m_distance = startOf(height);
    makeRoomFor(m_distance + height);
    row->frame = QRectF(ReportFrame::rowX, m_scene.height() - m_distance - height, ReportFrame::rowWidth, height);
    m_scene.add(std::move(row));
    m_distance += height;
    if (m_height - m_distance < growthMargin)
        m_height += height;
}

void ReportPage::addTotals(const std::vector<Cell> &fields)
{
    std::vector<std::unique_ptr<PageLabel>> labels;
    qreal tallest = 0;
    for (const Cell &field : fields) {
        auto label = std::make_unique<PageLabel>(QString(), ReportFrame::boldFont());
        label->identifier = ReportFrame::addedRow;
        if (field.kind == CellKind::Amount)
            label->alignment = amountAlignment;
        fitLine(*label, field.text, field.width > 0 ? field.width : ReportFrame::rowWidth - field.x, field.x);
        tallest = std::max(tallest, label->height());
        labels.push_back(std::move(label));
    }
    const qreal top = startOf(rowSpace + tallest) + rowSpace;
    makeRoomFor(top + tallest);
    for (std::unique_ptr<PageLabel> &label : labels) {
        label->setOrigin(ReportFrame::rowX + label->left(), m_scene.height() - top - label->height());
        m_scene.add(std::move(label));
    }
    m_distance = top + tallest;
}
