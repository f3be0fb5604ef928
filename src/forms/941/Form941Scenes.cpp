#include "forms/941/Form941Scenes.h"

#include "forms/941/Form941.h"
#include "forms/941/Form941AddAdjustment.h"
#include "forms/941/Form941Adjustments.h"
#include "forms/941/Form941LineEditor.h"
#include "forms/941/Form941Print.h"
#include "forms/941/Form941Sign.h"
#include "forms/941/ThirdPartySetup.h"
#include "forms/941/rpt941.h"
#include "platform/Storyboard.h"

namespace {

template <typename Window>
void registerWindow(const char *storyboard, const char *identifier)
{
    Storyboard::registerScene(QLatin1String(storyboard), QLatin1String(identifier),
                              [](QWidget *parent) { return new Window(parent); });
}

} // namespace

void register941Scenes()
{
    registerWindow<Form941>("Main", "Id_Windows_941");
    registerWindow<Form941Adjustments>("Main", "Id_Windows_941Adjustments");
    registerWindow<Form941AddAdjustment>("Main", "Id_Windows_Add941Adjustment");
    registerWindow<Form941Item11>("Main", "Id_Windows_941_Credit");
    registerWindow<Form941Item13>("Main", "Id_Windows_941_Deposit");
    registerWindow<Form941Part3>("Main", "Id_Windows_Part3");
    registerWindow<Form941Print>("Main", "Id_Windows_941Print");
    registerWindow<ThirdPartySetup>("Views", "Id_Windows_ThirdParty");
    registerWindow<Form941Sign>("Views", "Id_Windows_Sign");
    registerWindow<rpt941>("Report", "Id_Report_941");
}
