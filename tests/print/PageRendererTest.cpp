#include "print/PageRenderer.h"
#include "print/DrawLine.h"
#include "print/PageBox.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PageScene.h"
#include "print/PrintFonts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The scene painted on a white image of `dotsPerPoint` pixels per point, all of
// it or only the items that meet `visible`.
QImage render(const PageScene &scene, int dotsPerPoint = 1, const QRectF &visible = QRectF())
{
    QImage image(int(scene.width()) * dotsPerPoint, int(scene.height()) * dotsPerPoint, QImage::Format_ARGB32);
    const int dotsPerMeter = int(std::lround(72.0 * dotsPerPoint / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(dotsPerPoint, dotsPerPoint);
    PageRenderer(painter).render(scene, visible);
    return image;
}

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The smallest rectangle of the image holding every dark pixel.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

PageBox &addBox(PageGroup &group, const QRectF &frame)
{
    auto &box = group.make<PageBox>();
    box.frame = frame;
    box.fillColor = Qt::black;
    return box;
}

} // namespace

TEST(PageRendererTest, ItemsStandOnTheBottomLeftOriginAtEveryResolution)
{
    PageScene scene(QSizeF(100, 80));
    addBox(scene.root(), QRectF(10, 20, 30, 10)); // y 20 to 30 from the bottom: rows 50 to 60 from the top

    for (const int dotsPerPoint : {1, 3}) {
        EXPECT_EQ(inkBounds(render(scene, dotsPerPoint)),
                  QRect(10 * dotsPerPoint, 50 * dotsPerPoint, 30 * dotsPerPoint, 10 * dotsPerPoint))
            << dotsPerPoint;
    }
}

TEST(PageRendererTest, GroupsPlaceTheirChildrenAndClipThemAndHiddenItemsAreNotDrawn)
{
    PageScene scene(QSizeF(100, 100));
    auto &group = scene.make<PageGroup>();
    group.frame = QRectF(50, 50, 20, 20);
    addBox(group, QRectF(10, 10, 40, 40)); // reaches past the group's top-right corner
    addBox(scene.root(), QRectF(0, 0, 10, 10)).hidden = true;

    EXPECT_EQ(inkBounds(render(scene)), QRect(60, 30, 10, 10));

    group.clips = false;
    EXPECT_EQ(inkBounds(render(scene)), QRect(60, 0, 40, 40));
}

// A group clips only what reaches out of it, and text counts where it is drawn, not where its label's frame ends.
TEST(PageRendererTest, AGroupCutsTextThatRunsOutOfItEvenWithinItsLabelsFrame)
{
    PageScene scene(QSizeF(200, 60));
    auto &group = scene.make<PageGroup>();
    group.frame = QRectF(10, 10, 60, 40);
    auto &label = group.make<PageLabel>(QStringLiteral("HHHHHHHHHH"), PrintFonts::font(QStringLiteral("Arial"), 20));
    label.frame = QRectF(5, 5, 20, 30);

    EXPECT_EQ(inkBounds(render(scene)).right(), 69);

    group.clips = false;
    EXPECT_GT(inkBounds(render(scene)).right(), 100);
    EXPECT_GT(label.drawnBounds().width(), 100.0);
}

TEST(PageRendererTest, LabelTextIsTheSameSizeInPointsAtEveryResolution)
{
    PageScene scene(QSizeF(200, 60));
    auto &label = scene.make<PageLabel>(QStringLiteral("HHHH"), PrintFonts::font(QStringLiteral("Arial"), 20));
    label.setOrigin(20, 10);
    label.sizeToFit();

    const QRect atOne = inkBounds(render(scene, 1));
    const QRect atFour = inkBounds(render(scene, 4));
    ASSERT_FALSE(atOne.isEmpty());
    EXPECT_NEAR(atFour.width() / 4.0, atOne.width(), 1.5);
    EXPECT_NEAR(atFour.height() / 4.0, atOne.height(), 1.5);
    // The ink lies inside the label's frame (y measured from the top here).
    const QRectF frame(label.left(), 60 - label.top(), label.width(), label.height());
    const QRectF ink(atFour.x() / 4.0, atFour.y() / 4.0, atFour.width() / 4.0, atFour.height() / 4.0);
    EXPECT_TRUE(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink));
}

TEST(PageRendererTest, ASolidSegmentAfterADashedOneIsDrawnSolid)
{
    PageScene scene(QSizeF(60, 40));
    auto &rules = scene.make<DrawLine>();
    rules.frame = QRectF(0, 0, 60, 40);
    // A dashed rule near the bottom, then a solid one near the top.
    rules.lines
        = {Line{1.0f, true, QPointF(5, 4.5), QPointF(55, 4.5)}, Line{2.0f, false, QPointF(5, 35), QPointF(55, 35)}};
    const QImage image = render(scene);

    int solidDark = 0;
    int dashedDark = 0;
    for (int x = 10; x < 50; ++x) {
        solidDark += isDark(image, x, 40 - 35) ? 1 : 0; // y 35 from the bottom is row 5
        dashedDark += isDark(image, x, 35) ? 1 : 0;     // y 4.5 from the bottom fills row 35
    }
    EXPECT_EQ(solidDark, 40);
    EXPECT_GT(dashedDark, 0);
    EXPECT_LT(dashedDark, 40);
}

TEST(PageRendererTest, AnImageShrinksToFitCentredOrFillsItsFrame)
{
    QImage dark(20, 20, QImage::Format_ARGB32);
    dark.fill(Qt::black);
    PageScene scene(QSizeF(100, 100));
    auto &image = scene.make<PageImage>();
    image.image = dark;
    image.frame = QRectF(0, 0, 100, 100);

    EXPECT_EQ(inkBounds(render(scene)), QRect(40, 40, 20, 20)); // one pixel a point, never enlarged

    image.frame = QRectF(0, 0, 10, 100);
    EXPECT_EQ(inkBounds(render(scene)), QRect(0, 45, 10, 10)); // shrunk, its proportions kept

    image.scaling = PageImage::Scaling::Fill;
    image.crop = QRectF(0, 0, 10, 10);
    EXPECT_EQ(inkBounds(render(scene)), QRect(0, 0, 10, 100));
}

TEST(PageRendererTest, ACroppedImageShowsOnlyItsPart)
{
    // A black left half and a white right half, each 10 pixels wide.
    QImage halves(20, 10, QImage::Format_ARGB32);
    halves.fill(Qt::white);
    QPainter(&halves).fillRect(0, 0, 10, 10, Qt::black);
    PageScene scene(QSizeF(100, 100));
    auto &image = scene.make<PageImage>();
    image.image = halves;
    image.scaling = PageImage::Scaling::Fill;
    image.frame = QRectF(20, 30, 40, 40);

    image.crop = QRectF(10, 0, 10, 10);
    EXPECT_EQ(inkBounds(render(scene)), QRect());
    image.crop = QRectF(5, 0, 10, 10); // the black half's right half, then white
    EXPECT_EQ(inkBounds(render(scene)), QRect(20, 30, 20, 40));
}

TEST(PageRendererTest, AVisiblePartDrawsTheItemsThatReachIntoItAndNoOthers)
{
    PageScene scene(QSizeF(100, 100));
    addBox(scene.root(), QRectF(10, 80, 10, 10)); // 10 to 20 below the top
    addBox(scene.root(), QRectF(10, 10, 10, 10)); // 80 to 90 below the top
    auto &rule = scene.make<DrawLine>();
    rule.frame = QRectF(50, 80, 10, 10);
    rule.lines.push_back(Line{2.0f, false, QPointF(5, 0), QPointF(5, -40)}); // down to 60 below the top

    const QImage lower = render(scene, 1, QRectF(0, 50, 100, 50));
    const QImage all = render(scene);

    EXPECT_FALSE(isDark(lower, 15, 15));
    EXPECT_TRUE(isDark(all, 15, 15));
    for (const QImage &image : {lower, all}) {
        EXPECT_TRUE(isDark(image, 15, 85));
        EXPECT_TRUE(isDark(image, 55, 55)); // the rule's frame is above the part, its segment reaches into it
    }
}
