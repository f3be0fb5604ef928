// UnwrittenFile: a file of the user's that a save could not write, and the words that tell so.
#pragma once

#include <QString>

struct UnwrittenFile {
    QString kind;   // what the file is to the user: "settings file"
    QString path;   // the file
    QString reason; // why, as the system says it: "No space left on device"

    // What a window tells when `what` ("The paid preparer") could not be saved:
    // the file, why, and that the entries are kept to save again.
    QString notSavedMessage(const QString &what) const;
};
