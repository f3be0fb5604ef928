/*
 * Lays out a ScrollingLabel built with a limit of 3 in a shown window and measures how tall it
 * gets for long, short and middling texts. The widgets above and below it have stretch 1 and take
 * the spare height, so the box's height comes from its text. The fixture's show sets a text and
 * then runs the pending events, without which the heights could still be those of the text before.
 */
#include "widgets/ScrollingLabel.h"

#include "support/TestEnvironment.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The box between a list and a preview that share the rest of the window, as a page has it.
class ScrollingLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QWidget(&window), 1);
        layout->addWidget(box);
        layout->addWidget(new QWidget(&window), 1);
        window.resize(400, 600);
        window.show();
    }

    void show(const QString &text)
    {
        box->setText(text);
        QCoreApplication::processEvents();
    }

    int lines(int count) const { return count * box->label()->fontMetrics().lineSpacing(); }

    QWidget window;
    // Members are built in the order they are declared, so window must stand before box, which
    // takes it as its parent.
    ScrollingLabel *box = new ScrollingLabel(3, &window);
};

} // namespace

TEST_F(ScrollingLabelTest, ALongTextStandsThreeLinesHighWholeInItsLabelAndScrolls)
{
    QStringList numbers;
    for (int number = 1001; number <= 6000; ++number)
        numbers.append(QString::number(number));
    const QString text = "Selected Checks: " + numbers.join(QStringLiteral(", "));
    show(text);
    EXPECT_EQ(box->label()->text(), text);
    EXPECT_LE(box->height(), lines(3));
    EXPECT_GE(box->height(), lines(2));
    EXPECT_GT(box->label()->height(), lines(100));
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);

    show(QStringLiteral("Click on the select box to select a check."));
    EXPECT_LT(box->height(), lines(2));
    EXPECT_GE(box->height(), lines(1));
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);

    // A text of two lines stands whole, without scrolling.
    show(numbers.mid(0, 40).join(QStringLiteral(", ")).left(80));
    EXPECT_GE(box->height(), box->label()->heightForWidth(box->viewport()->width()));
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
}
