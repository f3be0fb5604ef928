#include "paycheck/PaycheckScenes.h"

#include "paycheck/AddPayCheck.h"
#include "paycheck/ManualInput.h"
#include "paycheck/WarningDefer.h"
#include "platform/Storyboard.h"

void registerPaycheckScenes()
{
    const QString main = QStringLiteral("Main");
    Storyboard::registerScene(main, QStringLiteral("Id_Window_AddPayCheck"),
                              [](QWidget *parent) { return new AddPayCheck(parent); });
    Storyboard::registerScene(main, QStringLiteral("Id_Window_Manual"),
                              [](QWidget *parent) { return new ManualInput(parent); });
    Storyboard::registerScene(main, QStringLiteral("Id_Window_WarningDefer"),
                              [](QWidget *parent) { return new WarningDefer(parent); });
}
