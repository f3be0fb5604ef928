#include "checks/windows/CheckScenes.h"

#include "checks/windows/AccountSetUpController.h"
#include "checks/windows/CheckLayoutController.h"
#include "checks/windows/CheckListViewController.h"
#include "checks/windows/DisplayCheck.h"
#include "platform/Storyboard.h"

namespace {

template <typename Scene> void registerScene(const QString &storyboard, const char *identifier)
{
    Storyboard::registerScene(storyboard, QLatin1String(identifier),
                              [](QWidget *parent) -> QWidget * { return new Scene(parent); });
}

} // namespace

void registerCheckScenes()
{
    registerScene<AccountSetUpController>(QStringLiteral("Views"), "Id_View_CheckSetup");
    registerScene<CheckListViewController>(QStringLiteral("Views"), "Id_View_CheckLists");
    registerScene<DisplayCheck>(QStringLiteral("Main"), "Id_Window_DisplayCheck");
    registerScene<CheckLayoutController>(QStringLiteral("Main"), "Id_Window_LayoutSetup");
}
