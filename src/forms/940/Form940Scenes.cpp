#include "forms/940/Form940Scenes.h"

#include "forms/940/Form940.h"
#include "platform/Storyboard.h"

void registerForm940Scenes()
{
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Id_Windows_Form940"),
                              [](QWidget *parent) { return new Form940(parent); });
}
