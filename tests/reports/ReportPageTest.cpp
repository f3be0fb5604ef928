#include "print/PageGroup.h"
#include "print/PageItem.h"
#include "print/PageLabel.h"
#include "print/TextMeasure.h"
#include "reports/ReportPage.h"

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
    page.addTotals({{QStringLiteral("Grand Total: "), 8}});
    for (const auto &[top, bottom] : rowSpans(page.scene()))
        EXPECT_EQ(std::floor(top / sheet), std::floor((bottom - 0.01) / sheet)) << top << " to " << bottom;
    EXPECT_LE(page.distance(), 2 * sheet);
}

TEST(ReportPage, ATotalIsMeasuredInTheBoldFontItIsDrawnIn)
{
    ReportPage page(188);
    const QString amount = QStringLiteral("Grand Total: $1234567.89");
    page.addTotals({{amount, 338}});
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
