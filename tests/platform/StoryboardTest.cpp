#include "platform/Storyboard.h"

#include "support/TestEnvironment.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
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
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                              [](QWidget *p) { return new QWidget(p); });
    EXPECT_EQ(Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("Id_View_Tools")), nullptr);
}

TEST_F(StoryboardTest, ReplacingAFactoryHandsBackTheOneBefore)
{
    EXPECT_FALSE(Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                                           [](QWidget *p) { return new QLabel(QStringLiteral("real"), p); }));
    const Storyboard::Factory real
        = Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                                    [](QWidget *p) { return new QLabel(QStringLiteral("stand-in"), p); });
    ASSERT_TRUE(real);
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), real);
    QWidget parent;
    auto *page = qobject_cast<QLabel *>(
        Storyboard::instantiate(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"), &parent));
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
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                              [](QWidget *p) { return new QWidget(p); });
    EXPECT_EQ(runModalWindow(QStringLiteral("Views"), QStringLiteral("Id_View_Tools")), -1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(console.lines.size(), 2);
}

namespace {

// A window of a class of its own, whose value must be set before it runs.
class KeyedWindow : public QDialog
{
public:
    using QDialog::QDialog;
    int key = 0;
};

} // namespace

TEST_F(StoryboardTest, ConfiguredRunSetsTheWindowBeforeItRunsAndRefusesAnotherClass)
{
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                              [](QWidget *parent) { return new KeyedWindow(parent); });
    int keySeenByTheRun = -1;
    ModalRunner::install([&](QDialog &dialog) {
        keySeenByTheRun = static_cast<KeyedWindow &>(dialog).key;
        return 7;
    });
    EXPECT_EQ(runModalWindowAs<KeyedWindow>(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                                            [](KeyedWindow &window) { window.key = 42; }),
              7);
    EXPECT_EQ(keySeenByTheRun, 42);

    // Another class of window: nothing runs, and the console says why.
    keySeenByTheRun = -1;
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                              [](QWidget *parent) { return new QDialog(parent); });
    CapturedConsole console;
    EXPECT_EQ(runModalWindowAs<KeyedWindow>(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                                            [](KeyedWindow &window) { window.key = 42; }),
              -1);
    EXPECT_EQ(keySeenByTheRun, -1);
    EXPECT_EQ(console.lines.size(), 1);
}

TEST_F(StoryboardTest, ConfiguredRunByPropertiesReachesAWindowOfAnotherSubsystem)
{
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                              [](QWidget *parent) { return new QDialog(parent); });
    QVariant seen;
    ModalRunner::install([&](QDialog &dialog) {
        seen = dialog.property("SSN");
        return 0;
    });
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                   [](QDialog &dialog) { dialog.setProperty("SSN", QStringLiteral("123-45-6789")); });
    EXPECT_EQ(seen.toString(), QStringLiteral("123-45-6789"));
}

TEST_F(StoryboardTest, ScenesListsEveryRegisteredSceneByStoryboardAndIdentifier)
{
    Storyboard::registerScene(QStringLiteral("Views"), QStringLiteral("Id_View_Tools"),
                              [](QWidget *p) { return new QWidget(p); });
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                              [](QWidget *p) { return new QDialog(p); });
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_Window_Exit"),
                              [](QWidget *p) { return new QDialog(p); });
    Storyboard::unregisterScene(QStringLiteral("Main"), QStringLiteral("Id_Window_Exit"));

    QStringList listed;
    for (const Storyboard::Scene &scene : Storyboard::scenes())
        listed.append(scene.storyboard + QLatin1Char('/') + scene.identifier);
    EXPECT_EQ(listed, QStringList({QStringLiteral("Main/Id_window_about"), QStringLiteral("Views/Id_View_Tools")}));
}

namespace {

// A window that asks for `wanted` and can be made as small as a few lines.
class ShrinkableWindow : public QDialog
{
public:
    ShrinkableWindow(QSize wanted, QWidget *parent)
        : QDialog(parent)
        , m_wanted(wanted)
    {
        setMinimumSize(200, 100);
    }
    QSize sizeHint() const override { return m_wanted; }

private:
    QSize m_wanted;
};

} // namespace

// The tests' screen is 1366 x 768 (a laptop's): no window is shown taller or wider than it.
TEST_F(StoryboardTest, AWindowRunsAtTheSizeItAsksForWithinTheScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(screen, QSize(1366, 768));
    const std::pair<QSize, bool> cases[] = {
        {{572, 1094}, false}, // taller than the screen
        {{1600, 500}, false}, // wider
        {{600, 400}, true},   // fits
    };
    for (const auto &[wanted, fits] : cases) {
        Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_window_about"),
                                  [wanted](QWidget *parent) { return new ShrinkableWindow(wanted, parent); });
        QSize ran;
        ModalRunner::install([&ran](QDialog &dialog) {
            ran = dialog.size();
            return 0;
        });
        runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_window_about"));
        if (fits) {
            EXPECT_EQ(ran, wanted);
        } else {
            // Room is left for the window's title bar and border.
            EXPECT_LT(ran.height(), screen.height());
            EXPECT_LT(ran.width(), screen.width());
            EXPECT_EQ(ran, wanted.boundedTo(ran));
        }
    }
}
