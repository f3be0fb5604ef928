#include "print/PageScene.h"
#include "print/DrawLine.h"
#include "print/PageBox.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"

#include <gtest/gtest.h>

namespace {

// A check band with an amount label, a rule and a nested address block.
PageScene bandScene()
{
    PageScene scene(QSizeF(612, 792));
    auto &band = scene.make<PageGroup>();
    band.identifier = QStringLiteral("Check Band");
    band.frame = QRectF(18, 540, 576, 234);
    auto &amount = band.make<PageLabel>(QStringLiteral("**1000.25"),
                                        PrintFonts::font(QStringLiteral("Arial"), 11, FontTrait::Bold));
    amount.identifier = QStringLiteral("Amount");
    amount.index = 0;
    amount.frame = QRectF(457.2, 135, 60, 12.5);
    auto &block = band.make<PageGroup>();
    block.identifier = QStringLiteral("Payee Address");
    block.clips = false;
    block.frame = QRectF(43.2, 54, 100, 30);
    auto &line = block.make<PageLabel>(QStringLiteral("Ann \"Baker\""),
                                       PrintFonts::font(QStringLiteral("Times New Roman"), 8));
    line.identifier = QStringLiteral("PayeeAddressName");
    line.frame = QRectF(0, 20, 50, 10);
    line.hidden = true;
    band.add(PageBox::rule(QRectF(21.6, 103, 496.8, 1)));
    auto &rules = scene.make<DrawLine>();
    rules.frame = QRectF(0, 0, 612, 792);
    rules.lines = {Line{2.0f, true, QPointF(36, 160), QPointF(432, 160)}};
    auto &logo = scene.make<PageImage>();
    logo.identifier = QStringLiteral("Logo");
    logo.frame = QRectF(21.6, 720, 54, 50);
    return scene;
}

} // namespace

TEST(PageSceneTest, FindsItemsByIdentifierInNestedGroupsAndByKind)
{
    const PageScene scene = bandScene();
    ASSERT_NE(scene.find<PageLabel>(QStringLiteral("Amount")), nullptr);
    EXPECT_EQ(scene.find<PageLabel>(QStringLiteral("Amount"))->text, QStringLiteral("**1000.25"));
    ASSERT_NE(scene.find<PageLabel>(QStringLiteral("PayeeAddressName")), nullptr);
    EXPECT_NE(scene.find<PageGroup>(QStringLiteral("Payee Address")), nullptr);
    EXPECT_EQ(scene.find<PageBox>(QStringLiteral("Amount")), nullptr);
    EXPECT_EQ(scene.find(QStringLiteral("Memo")), nullptr);
}

TEST(PageSceneTest, GrowingThePageKeepsEveryItemsDistanceFromTheTop)
{
    PageScene scene(QSizeF(612, 792));
    auto &heading = scene.make<PageLabel>(QStringLiteral("Payroll"), PrintFonts::font(QStringLiteral("Arial"), 12));
    heading.frame = QRectF(36, 750, 100, 14);

    scene.setHeightKeepingTop(2000);

    EXPECT_EQ(scene.height(), 2000);
    EXPECT_DOUBLE_EQ(scene.height() - heading.top(), 792 - 764.0);
    EXPECT_EQ(heading.left(), 36);
}

TEST(PageSceneTest, DumpListsEveryItemInDrawingOrderWithKindFrameFontAndText)
{
    EXPECT_EQ(bandScene().dump().toStdString(),
              "page size 612.00x792.00\n"
              "group \"Check Band\" at 18.00,540.00 size 576.00x234.00 clip\n"
              "  label \"Amount\" #0 at 457.20,135.00 size 60.00x12.50 font \"Arial\" 11 bold align left-top text "
              "\"**1000.25\"\n"
              "  group \"Payee Address\" at 43.20,54.00 size 100.00x30.00\n"
              "    label \"PayeeAddressName\" at 0.00,20.00 size 50.00x10.00 hidden font \"Times New Roman\" 8 align "
              "left-top "
              "text \"Ann \\\"Baker\\\"\"\n"
              "  box \"\" at 21.60,103.00 size 496.80x1.00 fill #000000\n"
              "lines \"\" at 0.00,0.00 size 612.00x792.00 (36.00,160.00)-(432.00,160.00) 2.00 dash\n"
              "image \"Logo\" at 21.60,720.00 size 54.00x50.00 source \"\" none shrink-to-fit\n");
}
