#include "checks/windows/CheckScenes.h"

#include "platform/Storyboard.h"
#include "support/CheckCompany.h"
#include "support/TestEnvironment.h"

#include <memory>

struct SceneCase {
    const char *storyboard;
    const char *identifier;
};

class CheckScenes : public ::testing::TestWithParam<SceneCase>
{
protected:
    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
};

TEST_P(CheckScenes, EachSceneIsRegisteredAndAScreenReaderCanNameEveryControl)
{
    registerCheckScenes();
    const std::unique_ptr<QWidget> scene(
        Storyboard::instantiate(QLatin1String(GetParam().storyboard), QLatin1String(GetParam().identifier)));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->objectName(), QLatin1String(GetParam().identifier));
    scene->show();
    EXPECT_EQ(controlsWithoutAccessibleName(*scene), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, CheckScenes,
                         ::testing::Values(SceneCase{"Views", "Id_View_CheckSetup"},
                                           SceneCase{"Views", "Id_View_CheckLists"},
                                           SceneCase{"Main", "Id_Window_DisplayCheck"},
                                           SceneCase{"Main", "Id_Window_LayoutSetup"}),
                         [](const auto &param) { return std::string(param.param.identifier); });
