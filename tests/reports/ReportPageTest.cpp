#include "reports/ReportPage.h"
#include "print/PageGroup.h"
#include "print/PageItem.h"
#include "print/PageLabel.h"
#include "print/TextMeasure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The distances from the page top of the rows a page holds.
std::vector<std::pair<qreal, qreal>> rowSpans(const PageScene &scene)
{
    std::vector<std::pair<qreal, qreal>> spans;
    for (const auto &item : scene.root().children())
        if (item->identifier == ReportFrame::addedRow && item->kind() == PageItem::Kind::Group)
            spans.emplace_back(scene.height() - item->top(), scene.height() - item->bottom());
    return spans;
}

void addRows(ReportPage &page, int count)
{
    for (int row = 0; row < count; ++row)
        page.addRow({{QStringLiteral("Row %1").arg(row), 100, 0}});
}

TEST(ReportPage, GrowsByARowOnceLessThanFortyPointsRemainAndKeepsItsHeadingAtTheTop)
{
    ReportPage page(188);
    page.addLabel(QStringLiteral("title"), QStringLiteral("Title"), 8, 20);
    addRows(page, 60);
    const PageScene &scene = page.scene();
    EXPECT_GT(scene.height(), ReportFrame::pageHeight);
    EXPECT_GE(scene.height() - page.distance(), 0.0);
    EXPECT_NEAR(scene.height() - scene.find(QStringLiteral("title"))->top(), 20.0, 0.001);
    const auto spans = rowSpans(scene);
    ASSERT_EQ(spans.size(), 60u);
    EXPECT_NEAR(spans.front().first, 188.0, 0.001);
    for (std::size_t row = 1; row < spans.size(); ++row)
        EXPECT_NEAR(spans[row].first, spans[row - 1].second, 0.001);
}

TEST(ReportPage, CutForSheetsStartsARowThatWouldCrossACutOnTheNextSheet)
{
    const qreal sheet = ReportFrame::sheetHeight(PrintInfo::letter());
    ReportPage page(188, sheet);
    addRows(page, 60);
    page.addTotals({{QStringLiteral("Grand Total: ")}});
    for (const auto &[top, bottom] : rowSpans(page.scene()))
        EXPECT_EQ(std::floor(top / sheet), std::floor((bottom - 0.01) / sheet)) << top << " to " << bottom;
    EXPECT_LE(page.distance(), 2 * sheet);
}

const std::vector<ReportPage::Column> twoColumns{{QStringLiteral("Name"), 100, 0},
                                                 {QStringLiteral("Net Pay"), 96, 253, ReportPage::CellKind::Amount}};

// A page of `count` rows under two column headings, its net pay total under it.
ReportPage pageOfRows(int count, qreal sheetHeight)
{
    ReportPage page(188, sheetHeight);
    page.addHeading({QStringLiteral("Employee Detail"), QStringLiteral("Brindle Hardware"), QStringLiteral("2023")});
    page.addColumnHeadings(twoColumns, 164);
    for (int row = 0; row < count; ++row)
        page.addRow(ReportPage::cells(twoColumns, {QStringLiteral("Row %1").arg(row), QStringLiteral("$1.00")}));
    page.addTotals({{QStringLiteral("Sub Total: ")}, twoColumns[1].cell(QStringLiteral("$1,000.00"))});
    return page;
}

// The labels of a sheet's own layout (not in rows), by their text.
std::vector<const PageLabel *> labelsOf(const PageScene &sheet, const QString &text)
{
    std::vector<const PageLabel *> labels;
    for (const auto &item : sheet.root().children())
        if (const auto *label = dynamic_cast<const PageLabel *>(item.get()); label && label->text == text)
            labels.push_back(label);
    return labels;
}

TEST(ReportPage, EverySheetAfterTheFirstRepeatsTheColumnHeadingsAndEverySheetIsNumberedAtItsFoot)
{
    const qreal sheetHeight = ReportFrame::sheetHeight(PrintInfo::letter());
    std::vector<PageScene> sheets = pageOfRows(120, sheetHeight).takeSheets();
    ASSERT_EQ(sheets.size(), 3u);
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const PageScene &scene = sheets[sheet];
        const auto name = labelsOf(scene, QStringLiteral("Name"));
        const auto netPay = labelsOf(scene, QStringLiteral("Net Pay"));
        ASSERT_EQ(name.size(), 1u) << "sheet " << sheet + 1;
        ASSERT_EQ(netPay.size(), 1u) << "sheet " << sheet + 1;
        // At the top of a continued sheet as on the first, under the title there.
        EXPECT_NEAR(scene.height() - name[0]->top(), sheet == 0 ? 164 : 20, 0.001) << "sheet " << sheet + 1;
        EXPECT_EQ(netPay[0]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        const PageItem *rule = scene.find(QStringLiteral("lineBox"));
        ASSERT_NE(rule, nullptr);
        EXPECT_NEAR(name[0]->top() - rule->bottom(), 24, 0.001);

        const auto *foot = scene.find<PageLabel>(ReportFrame::pageNumber);
        ASSERT_NE(foot, nullptr);
        EXPECT_EQ(foot->text, QStringLiteral("Page %1 of 3").arg(sheet + 1));
        EXPECT_GE(foot->bottom(), 0.0);
        for (const auto &item : scene.root().children())
            if (item->identifier == ReportFrame::addedRow) {
                EXPECT_LE(item->top(), rule->bottom() + 0.01) << "sheet " << sheet + 1;
                EXPECT_GT(item->bottom(), foot->top()) << "sheet " << sheet + 1;
            }
        EXPECT_EQ(scene.find(QStringLiteral("title")) != nullptr, sheet == 0);
    }
}

// Whatever the count of rows, the page grown past its last row takes no sheet
// that would hold nothing but its headings.
TEST(ReportPage, TheLastSheetHoldsTheTotalLine)
{
    const qreal sheetHeight = ReportFrame::sheetHeight(PrintInfo::letter());
    for (int count = 30; count <= 110; ++count) {
        const std::vector<PageScene> sheets = pageOfRows(count, sheetHeight).takeSheets();
        EXPECT_EQ(labelsOf(sheets.back(), QStringLiteral("Sub Total: ")).size(), 1u) << count << " rows";
    }
}

TEST(ReportPage, AmountsAndTheirTotalEndAtTheirColumnsRightEdge)
{
    PageScene page = pageOfRows(3, 0).take();
    const qreal rightEdge = ReportFrame::rowX + 253 + 96;
    std::vector<qreal> amountEnds;
    for (const auto &item : page.root().children()) {
        const auto *row = dynamic_cast<const PageGroup *>(item.get());
        const auto *total = dynamic_cast<const PageLabel *>(item.get());
        if (row && row->identifier == ReportFrame::addedRow) {
            const auto *amount = dynamic_cast<const PageLabel *>(row->children()[1].get());
            ASSERT_NE(amount, nullptr);
            const PageLabel::PlacedLine line = amount->placedLines().front();
            amountEnds.push_back(row->left() + amount->left() + line.topLeft.x() + line.width);
        } else if (total && total->text == QLatin1String("$1,000.00")) {
            amountEnds.push_back(total->left() + total->placedLines().front().topLeft.x()
                                 + total->placedLines().front().width);
        }
    }
    ASSERT_EQ(amountEnds.size(), 4u);
    for (const qreal end : amountEnds)
        EXPECT_NEAR(end, rightEdge, 0.001);
}

TEST(ReportPage, ALabelLongerThanItsRoomIsCutAtTheRoomOrTheRowBoxsRightEdge)
{
    ReportPage page(188);
    const QString name = QStringLiteral("Bartholomew Alexander Featherstonehaugh-Cholmondeley (123-45-6789)");
    const PageLabel &toTheEdge = page.addLabel(QStringLiteral("EmployeeName"), name, 700, 96);
    const PageLabel &inARoom = page.addLabel(QStringLiteral("EIN"), name, 100, 114, ReportFrame::cellFont(), 0, 174);
    EXPECT_LE(toTheEdge.drawnBounds().right(), ReportFrame::rowX + ReportFrame::rowWidth);
    EXPECT_LE(inARoom.drawnBounds().right(), 274.0);
    for (const PageLabel *label : {&toTheEdge, &inARoom}) {
        EXPECT_TRUE(label->lines().front().endsWith(QStringLiteral("..."))) << label->identifier.toStdString();
        EXPECT_EQ(label->text, name);
    }
}

TEST(ReportPage, ATotalIsMeasuredInTheBoldFontItIsDrawnIn)
{
    ReportPage page(188);
    const QString amount = QStringLiteral("Grand Total: $1234567.89");
    page.addTotals({{amount, 0, 330}});
    const auto *label = dynamic_cast<const PageLabel *>(page.scene().root().children().back().get());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font.bold());
    EXPECT_GE(label->width(), TextMeasure::width(ReportFrame::boldFont(), amount));
    EXPECT_GT(label->width(), TextMeasure::width(ReportFrame::cellFont(), amount));
}

TEST(ReportPage, ASheetIsAsTallAsThePrintableHeightAtThePapersWidth)
{
    EXPECT_NEAR(ReportFrame::sheetHeight(PrintInfo::letter()), 792.0 * 800.0 / 612.0, 0.001);
}

} // namespace

TEST(ReportPage, AddRowsTellsItsProgressEveryHundredRowsAndLeavesTheRestOutOnceToldToStop)
{
    std::vector<std::pair<qsizetype, qsizetype>> heard;
    const LayoutProgress progress = [&heard](qsizetype done, qsizetype total) {
        heard.emplace_back(done, total);
        return done < 200;
    };
    ReportPage page(188, {0, progress});
    std::vector<int> items(1000);
    int made = 0;
    page.addRows(items, [&made](int) {
        ++made;
        return std::vector<ReportPage::Cell>{{QStringLiteral("Row"), 100, 0}};
    });

    EXPECT_EQ(heard, (std::vector<std::pair<qsizetype, qsizetype>>{{0, 1000}, {100, 1000}, {200, 1000}}));
    EXPECT_EQ(made, 200);
    EXPECT_EQ(rowSpans(page.scene()).size(), 200u);
}
