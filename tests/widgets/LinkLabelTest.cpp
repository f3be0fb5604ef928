#include "widgets/LinkLabel.h"

#include "support/TestEnvironment.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A field and a link after it, as a window has them.
class LinkLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(link);
        QObject::connect(link, &LinkLabel::clicked, &window, [this] { ++presses; });
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        field->setFocus();
    }

    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    LinkLabel *link = new LinkLabel(QStringLiteral("Edit Record"), &window);
    int presses = 0;
};

TEST_F(LinkLabelTest, TabReachesTheLinkAndSpaceOrReturnPressesIt)
{
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);

    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const int before = presses;
        QTest::keyClick(link, key);
        EXPECT_EQ(presses, before + 1) << QKeySequence(key).toString().toStdString();
    }
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_EQ(presses, 3);
}

TEST_F(LinkLabelTest, AClickOfThePrimaryButtonPressesIt)
{
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(LinkLabelTest, AssistiveTechnologyTellsALinkNamedByItsTextAndCanPressIt)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Edit Record");
    EXPECT_TRUE(accessible->state().focusable);
    link->setText(QStringLiteral("Edit Bob Smith Record"));
    EXPECT_EQ(accessible->text(QAccessible::Name), "Edit Bob Smith Record");

    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press shows the link pressed for a moment, as a click would, then sends clicked().
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(link->isDown());
    EXPECT_TRUE(QTest::qWaitFor([this] { return presses == 1; }));
}

} // namespace
