#include "reports/ReportPage.h"

#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"
#include "print/SheetPrinter.h"

#include <algorithm>
#include <cmath>

namespace {

const QString arial = QStringLiteral("Arial");
constexpr qreal rowSpace = 5;        // above the cells of a row, and above a total line
constexpr qreal growthMargin = 40;   // the page grows when less than this remains below a row
constexpr qsizetype rowsBetweenProgress = 100;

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
{
}

PageLabel &ReportPage::addLabel(const QString &identifier, const QString &text, qreal x, qreal distance,
                                const QFont &font, qreal width)
{
    auto &label = m_scene.make<PageLabel>(text, font);
    label.identifier = identifier;
    label.wrapWidth = width;
    label.background = PageLabel::Background::White;
    label.sizeToFit();
    label.setOrigin(x, m_scene.height() - distance - label.height());
    return label;
}

void ReportPage::addHeading(const ReportHeading &heading)
{
    addLabel(QStringLiteral("title"), heading.title, ReportFrame::rowX, 20, ReportFrame::titleFont());
    addLabel(QStringLiteral("CompanyName"), heading.companyName, ReportFrame::rowX, 52, ReportFrame::boldFont());
    addLabel(QStringLiteral("daterange"), heading.period, ReportFrame::rowX, 72);
}

void ReportPage::addColumnHeadings(const std::vector<Cell> &headings, qreal distance)
{
    for (const Cell &heading : headings)
        addLabel(QString(), heading.text, ReportFrame::rowX + heading.x, distance, ReportFrame::boldFont(),
                 heading.width);
}

qreal ReportPage::addFields(const std::vector<Field> &fields, qreal distance, qreal valueX)
{
    constexpr qreal fieldStep = 16;
    for (const Field &field : fields) {
        addLabel(QString(), QString::fromLatin1(field.caption), ReportFrame::rowX, distance, ReportFrame::boldFont());
        addLabel(QString::fromLatin1(field.outlet), field.text, valueX, distance);
        distance += fieldStep;
    }
    return distance;
}

std::vector<ReportPage::Field> ReportPage::companyFields(const ReportCompany &company)
{
    return {{"EIN:", "EIN", company.ein}, {"State ID:", "StateID", company.stateId}, {"Local ID:", "LocalID", company.localId}};
}

PageScene ReportPage::emptyPage()
{
    return PageScene(ReportFrame::pageSize);
}

void ReportPage::addRule(const QString &identifier, qreal x, qreal distance, qreal width, qreal height)
{
    auto &rule = m_scene.add(PageBox::rule(QRectF(x, m_scene.height() - distance - height, width, height)));
    rule.identifier = identifier;
}

qreal ReportPage::startOf(qreal height) const
{
    if (m_sheetHeight <= 0 || height >= m_sheetHeight)
        return m_distance;
    const qreal sheetEnd = (std::floor(m_distance / m_sheetHeight) + 1) * m_sheetHeight;
    return m_distance + height > sheetEnd ? sheetEnd : m_distance;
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

void ReportPage::addRow(const std::vector<Cell> &cells, const QFont &font)
{
    auto row = std::make_unique<PageGroup>();
    row->identifier = ReportFrame::addedRow;
    qreal tallest = 0;
    for (const Cell &cell : cells) {
        auto &label = row->make<PageLabel>(QString(), font);
        fitText(label, cell.text, cell.width, cell.x);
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

void ReportPage::addTotals(const std::vector<Total> &fields)
{
    qreal tallest = 0;
    for (const Total &field : fields)
        tallest = std::max(tallest, PageLabel(field.text, ReportFrame::boldFont()).fittedSize().height());
    const qreal top = startOf(rowSpace + tallest) + rowSpace;
    makeRoomFor(top + tallest);
    for (const Total &field : fields)
        addLabel(ReportFrame::addedRow, field.text, field.x, top, ReportFrame::boldFont());
    m_distance = top + tallest;
}
