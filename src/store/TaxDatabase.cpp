#include "store/TaxDatabase.h"

#include "platform/Bundle.h"
#include "platform/Console.h"

#include <QFileInfo>

std::unique_ptr<SQLiteDatabase> openTaxDatabase()
{
    const QString path = Bundle::resourcePath(QStringLiteral("tdb.png"));
    // SQLite would create an empty file at a missing path; look first.
    if (!QFileInfo(path).isFile())
        return nullptr;
    try {
        return SQLiteDatabase::open(path);
    } catch (const SQLiteError &error) {
        if (error.kind() == SQLiteError::Kind::OpenDatabase)
            Console::print(QStringLiteral("Unable to open database. Verify that you created the directory described in "
                                          "the Getting Started section."));
        else
            Console::print(error.describe());
    }
    return nullptr;
}
