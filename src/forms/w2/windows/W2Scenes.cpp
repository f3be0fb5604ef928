#include "forms/w2/windows/W2Scenes.h"

#include "forms/w2/windows/FormW3.h"
#include "forms/w2/windows/FormsW2.h"
#include "platform/Storyboard.h"

void registerW2Scenes()
{
    Storyboard::registerScene<FormsW2>(QStringLiteral("Main"), QStringLiteral("Id_Windows_W2"));
    Storyboard::registerScene<FormW3>(QStringLiteral("Main"), QStringLiteral("Id_Window_W3"));
}
