// DocumentsFolder: where a person keeps their files, and so where the program proposes to save one.
#pragma once

#include <QString>

class DocumentsFolder
{
public:
    // The user's documents folder; the home folder while there is none.
    static QString path();
};
