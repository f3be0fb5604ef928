// PreparedCompanyFile: one company file made from the template and upgraded once per test program, copied for each test.
#pragma once

#include <QString>

class PreparedCompanyFile
{
public:
    // The prepared file, made on first use (creating and upgrading takes
    // seconds); empty when it could not be made.
    static QString path();

    // Copies the prepared file to `target`, readable and writable by its owner
    // (the template's copy may be read-only); false when the copy fails.
    static bool copyTo(const QString &target);
};
