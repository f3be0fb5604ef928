#include "platform/UnwrittenFile.h"

QString UnwrittenFile::notSavedMessage(const QString &what) const
{
    return QStringLiteral("%1 is not saved: the %2 %3 cannot be written (%4). What you entered is kept; "
                          "save again once the file can be written.")
        .arg(what, kind, path, reason);
}
