#include "print/FitText.h"

#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

TEST(FitTextTest, LongTextWrapsToTheWidthAndTheLabelTakesItsHeightAtXZero)
{
    QWidget page;
    QLabel label(&page);
    label.setFont(QFont(QStringLiteral("Arial"), 10));
    label.move(40, 50);
    const QString text = QStringLiteral("Federal income tax withheld from wages, tips and other compensation");

    fitText(&label, text, 90, 99);

    const QFontMetricsF metrics(label.font());
    EXPECT_EQ(label.geometry(), QRect(99, 0, 90, label.height()));
    EXPECT_GT(label.height(), 2 * metrics.height());   // several lines
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.frameShape(), QFrame::NoFrame);
}

TEST(FitTextTest, ShortTextIsOneLineHigh)
{
    QLabel label;
    label.setFont(QFont(QStringLiteral("Arial"), 10));
    fitText(&label, QStringLiteral("Net"), 74, 187);
    EXPECT_EQ(label.height(), int(std::ceil(QFontMetricsF(label.font()).height())));
    EXPECT_EQ(label.pos(), QPoint(187, 0));
}
