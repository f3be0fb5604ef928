// Bundle: the program's name, version and resources folder (beside the executable).
#pragma once

#include <QString>

class Bundle
{
public:
    static QString name();    // "Brindleway"
    static QString version(); // the short version string
    static QString resourcesDir();
    static QString resourcePath(const QString &fileName);

    // Points the resources folder elsewhere (tests); an empty path restores the default.
    static void setResourcesDir(const QString &path);
};
