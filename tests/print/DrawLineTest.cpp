#include "print/DrawLine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage render(DrawLine &view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

} // namespace

TEST(DrawLineTest, NoSegmentsDrawsOnlyTheView)
{
    DrawLine view;
    view.resize(40, 20);
    const QImage image = render(view);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(isDark(image, x, y)) << x << "," << y;
    }
}

TEST(DrawLineTest, SegmentsUseBottomLeftOriginAndADashDoesNotCarryOver)
{
    DrawLine view;
    view.resize(60, 40);
    // A dashed rule near the bottom, then a solid one near the top.
    view.lines = {Line{1.0f, true, QPointF(5, 4.5), QPointF(55, 4.5)}, Line{2.0f, false, QPointF(5, 35), QPointF(55, 35)}};
    const QImage image = render(view);

    int solidDark = 0, dashedDark = 0;
    for (int x = 10; x < 50; ++x) {
        solidDark += isDark(image, x, 40 - 35) ? 1 : 0;    // y 35 from the bottom is row 5
        dashedDark += isDark(image, x, 35) ? 1 : 0;       // y 4.5 from the bottom fills row 35
    }
    EXPECT_EQ(solidDark, 40);
    EXPECT_GT(dashedDark, 0);
    EXPECT_LT(dashedDark, 40);
}
