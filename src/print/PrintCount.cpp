#include "print/PrintCount.h"

#include "platform/UserDefaults.h"

void PrintCount::countPrint(bool lastPagePrinted)
{
    if (lastPagePrinted)
        UserDefaults::setValue(QStringLiteral("PrintCount"),
                               UserDefaults::integerValue(QStringLiteral("PrintCount")) + 1);
}
