#include "widgets/InvalidFieldMark.h"

#include "support/TestEnvironment.h"
#include "widgets/InvalidFieldColor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a text field, a pop-up and a stepper field, each marked as refused.
class InvalidFieldMarkTest : public ::testing::Test
{
protected:
    InvalidFieldMarkTest()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(popUp);
        layout->addWidget(stepper);
        popUp->addItems({QStringLiteral("Texas"), QStringLiteral("Oregon")});
        window.show();
        for (QWidget *control : std::initializer_list<QWidget *>{field, popUp, stepper})
            markInvalidField(control, true);
    }

    static bool painted(const QWidget *control) { return control->styleSheet().contains(invalidFieldColor().name()); }

    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QComboBox *popUp = new QComboBox(&window);
    QDoubleSpinBox *stepper = new QDoubleSpinBox(&window);
};

} // namespace

TEST_F(InvalidFieldMarkTest, TheNextKeystrokeTakesTheMarkOffThatFieldOnly)
{
    ASSERT_TRUE(painted(field));
    field->setText(QStringLiteral("-5")); // the program's own change is no edit of the user's
    EXPECT_TRUE(isMarkedInvalid(field));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(isMarkedInvalid(field));
    EXPECT_FALSE(painted(field));
    EXPECT_TRUE(painted(popUp));
    EXPECT_TRUE(painted(stepper));

    // Typed into the stepper's own text.
    QTest::keyClick(stepper, Qt::Key_1);
    EXPECT_FALSE(painted(stepper));

    // Marked again after a second refusal, the field loses the mark again at the next keystroke.
    markInvalidField(field, true);
    QTest::keyClicks(field, QStringLiteral("2"));
    EXPECT_FALSE(painted(field));
}

TEST_F(InvalidFieldMarkTest, AChoiceFromThePopUpTakesItsMarkOff)
{
    popUp->setFocus();
    QTest::keyClick(popUp, Qt::Key_Down);
    EXPECT_EQ(popUp->currentText(), "Oregon");
    EXPECT_FALSE(painted(popUp));
    EXPECT_TRUE(painted(field));
}

TEST_F(InvalidFieldMarkTest, ClearingTheWindowTakesOffEveryMarkAndLeavesOtherStylesAlone)
{
    auto *styled = new QLineEdit(&window);
    styled->setStyleSheet(QStringLiteral("font-weight: bold;"));
    clearInvalidMarks(window);
    for (const QWidget *control : std::initializer_list<const QWidget *>{field, popUp, stepper}) {
        EXPECT_FALSE(painted(control)) << control->metaObject()->className();
        EXPECT_FALSE(isMarkedInvalid(control));
    }
    EXPECT_EQ(styled->styleSheet(), "font-weight: bold;");
}
