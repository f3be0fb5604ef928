#include "print/SheetCut.h"

#include "print/DrawLine.h"
#include "print/PageBox.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr qreal sheetHeight = 100;

// A box of the page `top` points below its top, `height` high, named as given.
PageBox &addBox(PageScene &page, const QString &name, qreal top, qreal height)
{
    auto &box = page.make<PageBox>();
    box.identifier = name;
    box.frame = QRectF(10, page.height() - top - height, 50, height);
    return box;
}

// The names of the sheet's items in drawing order, each with its top's distance from the sheet's top.
QStringList placed(const PageScene &sheet)
{
    QStringList items;
    for (const auto &item : sheet.root().children())
        items << QStringLiteral("%1 at %2").arg(item->identifier).arg(sheet.height() - item->top());
    return items;
}

} // namespace

TEST(SheetCutTest, EachSheetHoldsOnlyTheItemsThatFallOnItAtTheirPlacesAndInTheirOrder)
{
    PageScene page(QSizeF(200, 250));
    addBox(page, QStringLiteral("heading"), 0, 20);
    addBox(page, QStringLiteral("row 1"), 80, 20);
    addBox(page, QStringLiteral("row 2"), 100, 20);
    addBox(page, QStringLiteral("row 3"), 130, 20);
    addBox(page, QStringLiteral("total"), 200, 20);

    const std::vector<PageScene> sheets = SheetCut::cut(std::move(page), sheetHeight);

    ASSERT_EQ(sheets.size(), 3u);
    for (const PageScene &sheet : sheets)
        EXPECT_EQ(sheet.size(), QSizeF(200, sheetHeight));
    EXPECT_EQ(placed(sheets[0]), (QStringList{"heading at 0", "row 1 at 80"}));
    EXPECT_EQ(placed(sheets[1]), (QStringList{"row 2 at 0", "row 3 at 30"}));
    EXPECT_EQ(placed(sheets[2]), (QStringList{"total at 0"}));
}

TEST(SheetCutTest, AnItemAcrossACutGoesOnEverySheetItReachesWithAllItsChildren)
{
    PageScene page(QSizeF(200, 300));
    auto &block = page.make<PageGroup>();
    block.identifier = QStringLiteral("block");
    block.frame = QRectF(0, 300 - 250, 200, 160); // from 90 to 250 below the top
    auto &caption = block.make<PageLabel>(QStringLiteral("Gross Pay"), PrintFonts::font(QStringLiteral("Arial"), 9));
    caption.identifier = QStringLiteral("caption");
    caption.frame = QRectF(4, 100, 60, 12);

    const std::vector<PageScene> sheets = SheetCut::cut(std::move(page), sheetHeight);

    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(placed(sheets[0]), (QStringList{"block at 90"}));
    EXPECT_EQ(placed(sheets[1]), (QStringList{"block at -10"}));
    EXPECT_EQ(placed(sheets[2]), (QStringList{"block at -110"}));
    for (const PageScene &sheet : sheets) {
        const auto *copied = sheet.find<PageLabel>(QStringLiteral("caption"));
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text, QStringLiteral("Gross Pay"));
        EXPECT_EQ(copied->frame, QRectF(4, 100, 60, 12));
    }
}

// A report row starts right at a cut and ends right at the next, give or take rounding.
TEST(SheetCutTest, AnItemThatMeetsACutWithinRoundingStaysOnItsOwnSheet)
{
    PageScene page(QSizeF(200, 200));
    addBox(page, QStringLiteral("last row"), 80, 20 + 1e-9);
    addBox(page, QStringLiteral("first row"), 100 - 1e-9, 20);

    const std::vector<PageScene> sheets = SheetCut::cut(std::move(page), sheetHeight);

    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(placed(sheets[0]), (QStringList{"last row at 80"}));
    ASSERT_EQ(sheets[1].root().children().size(), 1u);
    EXPECT_EQ(sheets[1].root().children().front()->identifier, QStringLiteral("first row"));
}

TEST(SheetCutTest, SegmentsGoWhereTheyAreDrawnEvenOutsideTheirFrame)
{
    PageScene page(QSizeF(200, 200));
    auto &rule = page.make<DrawLine>();
    rule.identifier = QStringLiteral("rule");
    rule.frame = QRectF(0, 150, 200, 10);                                     // 40 to 50 below the top
    rule.lines.push_back(Line{1.0f, false, QPointF(0, 0), QPointF(0, -120)}); // down to 170 below the top

    const std::vector<PageScene> sheets = SheetCut::cut(std::move(page), sheetHeight);

    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(placed(sheets[0]), (QStringList{"rule at 40"}));
    EXPECT_EQ(placed(sheets[1]), (QStringList{"rule at -60"}));
}

TEST(SheetCutTest, APageOfOneSheetComesBackAsItWasAndRoundingNoiseTakesNoSheet)
{
    PageScene page(QSizeF(200, 80));
    addBox(page, QStringLiteral("heading"), 0, 20);

    const std::vector<PageScene> sheets = SheetCut::cut(std::move(page), sheetHeight);

    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].size(), QSizeF(200, 80));
    EXPECT_EQ(placed(sheets[0]), (QStringList{"heading at 0"}));
    EXPECT_EQ(SheetCut::sheetCount(2 * sheetHeight * (1 + 1e-9), sheetHeight), 2);
    EXPECT_EQ(SheetCut::sheetCount(2 * sheetHeight + 1, sheetHeight), 3);
    EXPECT_EQ(SheetCut::sheetCount(500, 0), 1);
}
