#include "platform/Storyboard.h"

#include "support/TestEnvironment.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Registers scenes for one test and removes them afterwards.
class StoryboardTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Storyboard::unregisterScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"));
        Storyboard::unregisterScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"));
        ModalRunner::install({});
    }

    static void registerDialog(QPointer<QDialog> *made)
    {
        Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"), [made](QWidget *parent) {
            auto *dialog = new QDialog(parent);
            dialog->setObjectName(QStringLiteral("Id_window_about"));
            *made = dialog;
            return dialog;
        });
    }
};

} // namespace

TEST_F(StoryboardTest, InstantiateMakesANewWidgetOfTheSceneNamedAfterItAndOwnedByTheParent)
{
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                              [](QWidget *parent) { return new QWidget(parent); });
    QWidget parent;
    QWidget *first = Storyboard::instantiate(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), &parent);
    QWidget *second = Storyboard::instantiate(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), &parent);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &parent);
    EXPECT_EQ(first->objectName(), QStringLiteral("Id_View_Tools"));
}

TEST_F(StoryboardTest, UnknownSceneGivesNullAndOneConsoleLine)
{
    CapturedConsole console;
    EXPECT_EQ(Storyboard::instantiate(QStringLiteral("Views"), QStringLiteral("Id_View_Nowhere")), nullptr);
    EXPECT_EQ(console.lines.size(), 1);
    // The same scene name under another storyboard is another scene.
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), [](QWidget *p) { return new QWidget(p); });
    EXPECT_EQ(Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("Id_View_Tools")), nullptr);
}

TEST_F(StoryboardTest, ReplacingAFactoryHandsBackTheOneBefore)
{
    EXPECT_FALSE(Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                                           [](QWidget *p) { return new QLabel(QStringLiteral("real"), p); }));
    const Storyboard::Factory real = Storyboard::registerScene(
        QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), [](QWidget *p) { return new QLabel(QStringLiteral("stand-in"), p); });
    ASSERT_TRUE(real);
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), real);
    QWidget parent;
    auto *page = qobject_cast<QLabel *>(Storyboard::instantiate(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), &parent));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), QStringLiteral("real"));
}

TEST_F(StoryboardTest, RunModalWindowReturnsWhenTheWindowHidesAndDeletesIt)
{
    QPointer<QDialog> made;
    bool wasModal = false;
    bool ranInside = false;
    // The window ends its run by hiding itself, here as soon as the run has begun.
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"), [&](QWidget *parent) {
        auto *dialog = new QDialog(parent);
        made = dialog;
        QTimer::singleShot(0, dialog, [&, dialog] {
            ranInside = true;
            wasModal = dialog->isModal() && dialog->isVisible();
            dialog->hide();
        });
        return dialog;
    });

    const int result = runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_window_about"));

    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(made.isNull());
}

TEST_F(StoryboardTest, RunModalWindowPassesTheDialogToTheInstalledRunner)
{
    QPointer<QDialog> made;
    registerDialog(&made);
    QStringList ran;
    ModalRunner::install([&](QDialog &dialog) {
        ran << dialog.objectName();
        return 7;
    });
    EXPECT_EQ(runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_window_about")), 7);
    EXPECT_EQ(ran, QStringList({QStringLiteral("Id_window_about")}));
    EXPECT_TRUE(made.isNull());
}

TEST_F(StoryboardTest, RunModalWindowOpensNothingForAMissingSceneOrAPage)
{
    CapturedConsole console;
    int runs = 0;
    ModalRunner::install([&](QDialog &) { return ++runs; });
    EXPECT_EQ(runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_window_about")), -1);
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), [](QWidget *p) { return new QWidget(p); });
    EXPECT_EQ(runModalWindow(QStringLiteral("Views"), QStringLiteral("Id_View_Tools")), -1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(console.lines.size(), 2);
}
