#include "shell/ShellScenes.h"

#include "platform/Storyboard.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ShellScenesTest, EveryWindowAndPageIsMadeUnderItsSceneIdentifier)
{
    registerShellScenes();
    const std::pair<const char *, const char *> windows[] = {
        {"Main", "SwitchAccountWindow"},  {"Main", "DeleteAccountWindow"}, {"Main", "RestoreDatabaseWindow"},
        {"Main", "Id_Window_Exit"},       {"Main", "Id_Windows_Warning"},  {"Main", "Id_window_about"},
        {"Main", "Id_Window_DatePicker"},
    };
    for (const auto &[storyboard, identifier] : windows) {
        const std::unique_ptr<QWidget> scene(Storyboard::instantiate(storyboard, identifier));
        ASSERT_NE(qobject_cast<QDialog *>(scene.get()), nullptr) << identifier;
        EXPECT_EQ(scene->objectName(), QString::fromLatin1(identifier));
    }
    for (const char *identifier : {"Id_View_Tools", "Id_View_Reports", "Id_View_Forms"}) {
        const std::unique_ptr<QWidget> page(Storyboard::instantiate("Views", identifier));
        ASSERT_NE(page, nullptr) << identifier;
        EXPECT_EQ(qobject_cast<QDialog *>(page.get()), nullptr) << identifier;
        EXPECT_EQ(page->objectName(), QString::fromLatin1(identifier));
        Storyboard::unregisterScene("Views", identifier);
    }
    // Other tests of this executable expect these scenes unregistered or their own.
    for (const auto &[storyboard, identifier] : windows)
        Storyboard::unregisterScene(storyboard, identifier);
}

} // namespace
