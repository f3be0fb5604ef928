// Form941Notice: what a window of the return tells the user when a save is refused or fails.
#pragma once

#include <QString>

struct Form941Notice {
    QString message;
    QString information;
};
