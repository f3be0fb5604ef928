#include "print/PageView.h"
#include "print/PageBox.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"

#include <gtest/gtest.h>

TEST(PageViewTest, ShowsTheSceneAtItsSizeAndHitsTheTopmostDrawnItem)
{
    PageScene scene(QSizeF(816, 336));
    auto &line = scene.make<PageBox>();
    line.identifier = QStringLiteral("Pay To Line");
    line.frame = QRectF(91.2, 196.8, 508.8, 1);
    auto &block = scene.make<PageGroup>();
    block.identifier = QStringLiteral("Payee Address");
    block.frame = QRectF(57.6, 96, 200, 60);
    auto &name = block.make<PageLabel>(QStringLiteral("Ann Baker"), PrintFonts::font(QStringLiteral("Arial"), 10));
    name.identifier = QStringLiteral("PayeeAddressName");
    name.frame = QRectF(0, 45, 80, 15);
    auto &cover = scene.make<PageBox>();
    cover.identifier = QStringLiteral("Hidden");
    cover.frame = QRectF(0, 0, 816, 336);
    cover.hidden = true;

    PageView view;
    view.setScene(std::move(scene));

    EXPECT_EQ(view.size(), QSize(816, 336));
    // Positions are pixels from the view's top-left corner.
    ASSERT_NE(view.itemAt(QPointF(100, 336 - 197.3)), nullptr);
    EXPECT_EQ(view.itemAt(QPointF(100, 336 - 197.3))->identifier, QStringLiteral("Pay To Line"));
    EXPECT_EQ(view.itemAt(QPointF(60, 336 - 150))->identifier, QStringLiteral("PayeeAddressName"));
    EXPECT_EQ(view.itemAt(QPointF(60, 336 - 100))->identifier, QStringLiteral("Payee Address"));
    EXPECT_EQ(view.itemAt(QPointF(700, 20)), nullptr);
}
